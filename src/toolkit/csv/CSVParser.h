#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

// Reads comma-separated text into described structs, by the names of their fields. A field may be a text, a
// number, a bool, a described enumeration or a vector of those. An empty cell leaves it at its default.
namespace mm::CSVParser {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// A cell that does not fit its field, or a name that is there twice.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Empty lines give no row, and an empty cell at the end of a line is dropped.
Rows ParseCSV(std::string_view text, char separator = ',');

namespace detail {

using Index = std::map<std::string, size_t, std::less<>>;

Index IndexHeader(const Row& header);
Index IndexIdentifiers(const Rows& rows, size_t idCol);
std::string_view Trimmed(std::string_view text);
[[noreturn]] void ThrowUnreadable(std::string_view text);

template <class Number>
Number ToNumber(std::string_view cell) {
    std::string_view text = Trimmed(cell);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) ThrowUnreadable(cell);
    return number;
}

void Convert(std::string_view text, std::string& value);
void Convert(std::string_view text, bool& value);

template <std::floating_point T>
void Convert(std::string_view text, T& value) {
    value = ToNumber<T>(text);
}

// A fraction is rounded, halves to even.
template <std::integral T>
void Convert(std::string_view text, T& value) {
    if (text.find('.') == text.npos) {
        value = ToNumber<T>(text);
        return;
    }
    using Limits = std::numeric_limits<T>;
    const double rounded = std::nearbyint(ToNumber<float>(text));
    if (!(rounded >= Limits::min() && rounded < std::ldexp(1.0, Limits::digits))) ThrowUnreadable(text);
    value = static_cast<T>(rounded);
}

template <class E>
    requires std::is_enum_v<E>
void Convert(std::string_view text, E& value) {
    const std::optional<E> named = EnumFromName<E>(Trimmed(text));
    value = named ? *named : E{ToNumber<std::underlying_type_t<E>>(text)};
}

template <class T>
void Convert(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(',', start);
        T value{};
        Convert(text.substr(start, end - start), value);
        values.push_back(std::move(value));
    }
}

// A T whose fields are set from the texts that `cellOf` gives for their names.
template <class T, class CellOf>
T Create(CellOf cellOf) {
    using namespace boost::describe;
    T target{};
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto field) {
        if (const std::string_view text = cellOf(field.name); !text.empty())
            Convert(text, target.*field.pointer);
    });
    return target;
}

inline std::string_view CellAt(const Row& row, size_t column) {
    return column < row.size() ? row[column] : std::string_view();
}

}  // namespace detail

// One T for each row below the header. A column fills the field of its exact name, and the field of its
// name in lower case without anything but letters and digits: "Max HP" fills maxhp.
template <class T>
std::vector<T> Deserialize(const Rows& rows) {
    std::vector<T> items;
    if (rows.empty()) return items;
    const detail::Index columns = detail::IndexHeader(rows.front());
    for (size_t i = 1; i < rows.size(); ++i)
        items.push_back(detail::Create<T>([&](std::string_view name) {
            const auto column = columns.find(name);
            return column == columns.end() ? std::string_view() : detail::CellAt(rows[i], column->second);
        }));
    return items;
}

template <class T>
std::vector<T> Deserialize(std::string_view text) {
    return Deserialize<T>(ParseCSV(text));
}

// One T from the rows below the header, each of which names a field and gives its value.
template <class T>
T DeserializeIdValue(const Rows& rows, size_t idCol = 0, size_t valueCol = 1) {
    const detail::Index identifiers = detail::IndexIdentifiers(rows, idCol);
    return detail::Create<T>([&](std::string_view name) {
        const auto row = identifiers.find(name);
        if (row != identifiers.end()) return detail::CellAt(rows[row->second], valueCol);
        Log::Info("Miss {}", name);
        return std::string_view();
    });
}

template <class T>
T DeserializeIdValue(std::string_view text, size_t idCol = 0, size_t valueCol = 1) {
    return DeserializeIdValue<T>(ParseCSV(text), idCol, valueCol);
}

}  // namespace mm::CSVParser
