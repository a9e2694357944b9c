#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>

// Names of the enumerations that have a BOOST_DESCRIBE_ENUM.
namespace mm {

// Calls visit(value, name) for each enumerator, in order.
template <class E, class Visit>
constexpr void ForEachEnumerator(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { visit(enumerator.value, std::string_view(enumerator.name)); });
}

template <class E>
inline constexpr int kEnumCount = boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;

// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E wanted) {
    std::string_view found;
    ForEachEnumerator<E>([&](E value, std::string_view name) {
        if (value == wanted) found = name;
    });
    return found;
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view wanted) {
    std::optional<E> found;
    ForEachEnumerator<E>([&](E value, std::string_view name) {
        if (name == wanted) found = value;
    });
    return found;
}

}  // namespace mm
