#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace mm {
namespace detail {

// Keeps `value` until the engine ends, then empties `slot`.
void KeepShared(std::shared_ptr<void> value, Object* object, void*& slot);
// Ends all shared state, the newest first.
void EndShared();

template <class T>
inline void* sharedSlot = nullptr;

}  // namespace detail

// Puts an Implementation in place as the launch's one T, for a T that is an interface or needs arguments.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
    if (detail::sharedSlot<T>) throw std::logic_error("shared state was provided after its first use");
    auto value = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, Implementation>) object = value.get();
    detail::sharedSlot<T> = static_cast<T*>(value.get());
    detail::KeepShared(value, object, detail::sharedSlot<T>);
    return *value;
}

// The launch's one T, or null when nothing has made it yet.
template <class T>
T* FindShared() {
    return static_cast<T*>(detail::sharedSlot<T>);
}

// The launch's one T: made at first use and destroyed with the engine, after the scenes. Everything that
// would otherwise be a static lives here, so that every launch and every test starts clean.
template <class T>
T& Shared() {
    if (T* existing = FindShared<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>)
        return Provide<T>();
    else
        throw std::logic_error("shared state was used before it was provided");
}

}  // namespace mm
