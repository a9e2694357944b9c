#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"

// Small routines on lists. Where a list holds pointers or Refs, comparing them compares identities.
namespace mm::ArrayExtension {
namespace detail {

// A search never shows an empty pointer, Ref or optional to its predicate.
template <class T>
bool IsPresent(const T& element) {
    if constexpr (requires { *element, static_cast<bool>(element); }) return static_cast<bool>(element);
    return true;
}

}  // namespace detail

// -1 when the element is not there.
template <class T>
int findIndex(const std::vector<T>& array, const std::type_identity_t<T>& element) {
    const auto found = std::find(array.begin(), array.end(), element);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

// A text that is not there gives 0, the first of the choices.
inline int findIndex(const std::vector<std::string>& array, const std::string& text) {
    return std::max(0, findIndex<std::string>(array, text));
}

template <class T>
bool checkExist(const std::vector<T>& array, const std::type_identity_t<T>& element) {
    return findIndex<T>(array, element) >= 0;
}

template <class T>
void AddTo(std::type_identity_t<T> item, std::vector<T>& array) {
    array.push_back(std::move(item));
}

template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, int index) {
    if (index < 0 || index >= std::ssize(array)) throw std::out_of_range("removed beyond the end of a list");
    array.erase(array.begin() + index);
    return array;
}

// Without the first occurrence, if there is one.
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> array, const std::type_identity_t<T>& element) {
    const int index = findIndex<T>(array, element);
    return index < 0 ? array : RemoveAt(std::move(array), index);
}

// Null when nothing matches.
template <class T, class Predicate>
const T* Find(const std::vector<T>& array, Predicate match) {
    for (const T& element : array)
        if (detail::IsPresent(element) && match(element)) return &element;
    return nullptr;
}

// All that match when `quantity` is not above 0.
template <class T, class Predicate>
std::vector<T> FindQuantity(const std::vector<T>& list, int quantity, Predicate match) {
    std::vector<T> found;
    for (const T& element : list) {
        if (quantity > 0 && std::ssize(found) == quantity) break;
        if (match(element)) found.push_back(element);
    }
    return found;
}

template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& array, Predicate match) {
    return FindQuantity(array, 0,
                        [&](const T& element) { return detail::IsPresent(element) && match(element); });
}

template <class T, class Predicate, class Stop>
std::vector<T> FindAllUntil(const std::vector<T>& list, size_t start, Predicate match, Stop stop) {
    std::vector<T> found;
    for (size_t i = start; i < list.size() && !stop(list[i]); ++i)
        if (match(list[i])) found.push_back(list[i]);
    return found;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::iter_swap(list.begin() + Random::Range(0, n), list.begin() + n - 1);
}

// `onAdded` may be empty.
template <class T>
void addFromList(std::vector<T>& list, std::vector<T> other,
                 const std::type_identity_t<std::function<void(const T&)>>& onAdded, bool skipExisting) {
    for (const T& element : other) {
        if (skipExisting && checkExist(list, element)) continue;
        list.push_back(element);
        if (onAdded) onAdded(element);
    }
}

// The first on a tie; the largest int when there are no numbers.
inline int ClosestTo(std::span<const int> numbers, int target) {
    const auto distance = [target](std::int64_t number) { return std::abs(number - target); };
    const auto closest = std::ranges::min_element(numbers, {}, distance);
    return closest == numbers.end() ? std::numeric_limits<int>::max() : *closest;
}

template <class T>
T GetIndexOfDefault(const std::vector<T>& array, int index, std::type_identity_t<T> fallback) {
    return index >= 0 && index < std::ssize(array) ? array[static_cast<size_t>(index)] : fallback;
}

}  // namespace mm::ArrayExtension
