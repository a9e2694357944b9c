#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mm {

class AndroidObject;

// Holding one keeps the platform's object alive; dropping the last one releases it.
using AndroidRef = std::shared_ptr<AndroidObject>;
using AndroidValue = std::variant<std::monostate, bool, std::int64_t, float, std::string, AndroidRef>;
using AndroidArguments = std::vector<AndroidValue>;

// An unknown class or method, a result of another type, or an exception on the platform's side.
class AndroidError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// An object on the platform's side. A class is one too, and its static methods are called on it.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual const std::string& ClassName() const = 0;
    virtual AndroidValue Invoke(std::string_view method, const AndroidArguments& arguments) = 0;

    // `statistics->Call<std::int64_t>("getBlockSizeLong")`
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) {
        AndroidValue result = Invoke(method, {AndroidValue(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<Result>) {
            if (Result* value = std::get_if<Result>(&result)) return std::move(*value);
            throw AndroidError(ClassName() + "." + std::string(method) + " gave a value of another type");
        }
    }
};

// An object whose methods are our own functions: a listener to hand to the platform, named for the
// interface that it implements. Once its methods are defined, any thread may call them.
class AndroidProxy final : public AndroidObject {
public:
    using Method = std::function<AndroidValue(const AndroidArguments&)>;

    explicit AndroidProxy(std::string className) : className(std::move(className)) {}

    AndroidProxy& Define(std::string name, Method method);
    // A method without arguments or result.
    AndroidProxy& On(std::string name, std::function<void()> callback);

    const std::string& ClassName() const override { return className; }
    AndroidValue Invoke(std::string_view method, const AndroidArguments& arguments) override;

private:
    std::string className;
    std::map<std::string, Method, std::less<>> methods;
};

// The way to the platform's classes. The launch's one is Shared<IAndroidBridge>().
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    virtual AndroidRef FindClass(std::string_view name) = 0;
    virtual AndroidRef NewObject(std::string_view className, const AndroidArguments& arguments) = 0;
    virtual AndroidRef CurrentActivity() = 0;
};

}  // namespace mm
