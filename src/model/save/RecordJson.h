#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <utility>

#include "engine/core/JsonValue.h"

// Stored records as JSON. A record is a struct with a BOOST_DESCRIBE_STRUCT, which gives its members' names
// and order; an enumeration is stored as its number. Slow to compile: include it from source files only.
//
// Unlike authored content, a stored text may come from an older or newer game, so reading forgives: unknown
// members are ignored, and a member that is absent or null keeps the value that it has.
namespace mm::RecordJson {

// A text that is no JSON, or holds a value of the wrong kind.
class Unreadable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Where in a document the reader is, and the list of what it has had to repair so far.
struct Place {
    std::string path;
    std::vector<std::string>& repairs;

    Place Member(std::string_view name) const {
        return {(path.empty() ? "" : path + ".") + std::string(name), repairs};
    }
    void Require(bool isRightKind, std::string_view kind) const {
        if (!isRightKind)
            throw Unreadable((path.empty() ? "the text" : path) + " is not " + std::string(kind));
    }
};

// How a type is stored. Specialise it for one with a form of its own.
template <class T>
struct Form;

template <class T>
JsonValue Write(const T& value) {
    return Form<T>::Write(value);
}

template <class T>
void Read(const JsonValue& json, T& value, const Place& place) {
    if (!json.is_null()) Form<T>::Read(json, value, place);
}

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct Form<T> {
    static JsonValue Write(const T& value) { return value; }
    static void Read(const JsonValue& json, T& value, const Place& place) {
        place.Require(Fits(json), "a value of the right kind and range");
        value = json.get<T>();
    }

    static bool Fits(const JsonValue& json) {
        if constexpr (std::same_as<T, bool>)
            return json.is_boolean();
        else if constexpr (std::same_as<T, std::string>)
            return json.is_string();
        else if constexpr (std::floating_point<T>)
            return json.is_number();
        else if (json.is_number_unsigned())
            return std::in_range<T>(json.get<std::uint64_t>());
        else
            return json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Form<T> {
    static JsonValue Write(T value) { return static_cast<int>(value); }
    static void Read(const JsonValue& json, T& value, const Place& place) {
        int number = 0;
        RecordJson::Read(json, number, place);
        value = static_cast<T>(number);
    }
};

template <class T>
struct Form<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value) {
        return value ? RecordJson::Write(*value) : JsonValue();
    }
    static void Read(const JsonValue& json, std::optional<T>& value, const Place& place) {
        RecordJson::Read(json, value.emplace(), place);
    }
};

template <class T>
struct Form<std::vector<T>> {
    static JsonValue Write(const auto& values) {
        JsonValue list = JsonValue::array();
        for (const T& value : values)
            list.push_back(RecordJson::Write(value));
        return list;
    }
    static void Read(const JsonValue& json, std::vector<T>& values, const Place& place) {
        place.Require(json.is_array(), "a list");
        values.clear();
        for (const JsonValue& item : json)
            RecordJson::Read(item, values.emplace_back(), place);
    }
};

// A list of another length is cut or filled up.
template <class T, size_t N>
struct Form<std::array<T, N>> : Form<std::vector<T>> {
    static void Read(const JsonValue& json, std::array<T, N>& values, const Place& place) {
        std::vector<T> stored;
        RecordJson::Read(json, stored, place);
        if (stored.size() != N) place.repairs.push_back(place.path + " had the wrong length");
        stored.resize(N);
        std::copy(stored.begin(), stored.end(), values.begin());
    }
};

template <class T>
    requires boost::describe::has_describe_members<T>::value
struct Form<T> {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

    static JsonValue Write(const T& record) {
        JsonValue object = JsonValue::object();
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { object[member.name] = RecordJson::Write(record.*member.pointer); });
        return object;
    }
    static void Read(const JsonValue& json, T& record, const Place& place) {
        place.Require(json.is_object(), "an object");
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (const auto found = json.find(member.name); found != json.end())
                RecordJson::Read(*found, record.*member.pointer, place.Member(member.name));
        });
    }
};

// On one line, without blanks.
template <class Record>
std::string ToText(const Record& record) {
    return Write(record).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// Throws Unreadable.
template <class Record>
Record FromText(std::string_view text, std::vector<std::string>& repairs) {
    const JsonValue json = JsonValue::parse(text, nullptr, false);
    const Place root{"", repairs};
    root.Require(!json.is_discarded(), "JSON");
    Record record{};
    Read(json, record, root);
    return record;
}

}  // namespace mm::RecordJson
