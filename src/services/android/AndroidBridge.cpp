/*
 * Lets our own functions answer calls by method name: Define stores them, and Invoke looks one up
 * and runs it.
 */
#include "services/android/AndroidBridge.h"

namespace mm {

AndroidProxy& AndroidProxy::Define(std::string name, Method method) {
    // Defining a name again replaces its earlier method.
    methods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

AndroidProxy& AndroidProxy::On(std::string name, std::function<void()> callback) {
    return Define(std::move(name), [callback = std::move(callback)](const AndroidArguments&) {
        callback();
        // An empty value stands for the missing result.
        return AndroidValue();
    });
}

AndroidValue AndroidProxy::Invoke(std::string_view method, const AndroidArguments& arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) throw AndroidError(className + " has no method " + std::string(method));
    return found->second(arguments);
}

}  // namespace mm
