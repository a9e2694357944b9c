#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace mm {

// What is wrong with an authored file: "content/heroes/archer.json: stars[2].cost: must be above 0".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A place in an authored JSON file. Whatever is not as asked throws a ContentError that names the place.
//
//     struct Wave { int count = 1; std::vector<Enemy> enemies; };
//     BOOST_DESCRIBE_STRUCT(Wave, (), (count, enemies))
//     auto wave = Json::LoadAsset("content/wave.json").As<Wave>();
//
// A described struct reads its members by name: one that the file lacks keeps its default, one that the
// struct lacks is an error. If it has `void Check(const Json&) const`, that runs afterwards. Any other type
// is read by a `void Read(const Json&, T&)` of its own.
class Json {
public:
    static Json LoadAsset(std::string_view relativePath);
    static Json Parse(std::string_view text, std::string fileName);
    // This document with the members of `patch` put over its own, at every depth.
    Json Patched(const Json& patch) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    // A member; one that is absent is null.
    Json operator[](std::string_view member) const;
    bool Has(std::string_view member) const { return !(*this)[member].IsNull(); }
    std::vector<std::string> MemberNames() const;
    std::vector<Json> Items() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Or(T fallback) const {
        if (!IsNull()) Read(*this, fallback);
        return fallback;
    }

    [[noreturn]] void Fail(std::string_view reason) const;
    void Require(bool condition, std::string_view reason) const {
        if (!condition) Fail(reason);
    }

private:
    friend struct JsonAccess;
    struct Document;

    std::shared_ptr<const Document> document;
    const void* value = nullptr;
    std::string path;
};

void Read(const Json& json, Json& value);
void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, std::int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
// A list of numbers, or one number for all of them.
void Read(const Json& json, vec2& value);
void Read(const Json& json, vec3& value);
// Also as a colour: "#rrggbb" or "#rrggbbaa".
void Read(const Json& json, vec4& value);

template <class E>
    requires boost::describe::has_describe_enumerators<E>::value
void Read(const Json& json, E& value) {
    const auto name = json.As<std::string>();
    const auto found = EnumFromName<E>(name);
    if (!found) json.Fail("\"" + name + "\" is not one of the known names");
    value = *found;
}

template <class T>
void Read(const Json& json, std::optional<T>& value) {
    value = json.IsNull() ? std::nullopt : std::optional(json.As<T>());
}

template <class T>
void Read(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.Items())
        values.push_back(item.As<T>());
}

template <class T, size_t N>
void Read(const Json& json, std::array<T, N>& values) {
    const std::vector<Json> items = json.Items();
    if (items.size() != N) json.Fail("must have " + std::to_string(N) + " entries");
    for (size_t i = 0; i < N; ++i)
        Read(items[i], values[i]);
}

template <class T, class Less>
void Read(const Json& json, std::map<std::string, T, Less>& values) {
    for (const std::string& name : json.MemberNames())
        Read(json[name], values[name]);
}

// Reads a described struct from an object that may also have `others`, members which the caller reads itself.
template <class T>
void ReadMembers(const Json& json, T& value, std::initializer_list<std::string_view> others) {
    namespace describe = boost::describe;
    using Members = describe::describe_members<T, describe::mod_any_access | describe::mod_inherited>;
    for (const std::string& name : json.MemberNames()) {
        bool known = std::find(others.begin(), others.end(), name) != others.end();
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (name != member.name) return;
            known = true;
            Read(json[name], value.*member.pointer);
        });
        json[name].Require(known, "is not a known member");
    }
    if constexpr (requires { value.Check(json); }) value.Check(json);
}

template <class T>
    requires boost::describe::has_describe_members<T>::value
void Read(const Json& json, T& value) {
    ReadMembers(json, value, {});
}

}  // namespace mm
