#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace mm {
namespace detail {

template <class F, class... Args>
void CallAndDetach(F& function, Args&&... args) {
    if constexpr (requires { std::invoke(function, std::forward<Args>(args)...).Detach(); })
        std::invoke(function, std::forward<Args>(args)...).Detach();
    else
        static_cast<void>(std::invoke(function, std::forward<Args>(args)...));
}

// A listener is a method of its owner or any callable. It takes all of the event's arguments or none, and
// when it starts a task, that task runs on by itself.
template <class Owner, class F, class... Args>
void CallListener(Owner* owner, F& listener, Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, Args...>)
        CallAndDetach(listener, std::forward<Args>(args)...);
    else if constexpr (!std::is_member_function_pointer_v<F>)
        CallAndDetach(listener);
    else if constexpr (std::is_invocable_v<F&, Owner*, Args...>)
        CallAndDetach(listener, owner, std::forward<Args>(args)...);
    else
        CallAndDetach(listener, owner);
}

}  // namespace detail

// A callback that does nothing once its owner is gone: `ShowAd(Bind(*this, &View::OnReward))`.
template <class Owner, class F>
auto Bind(Owner& owner, F listener) {
    return [owner = Ref<Owner>(owner), listener = std::move(listener)](auto&&... args) mutable {
        if (owner) detail::CallListener(owner.Get(), listener, std::forward<decltype(args)>(args)...);
    };
}

// A list of listeners, each of which ends with its owner. A raise calls those that were there when it
// began, in order; an exception ends the raise and reaches the raiser.
template <class... Args>
class Event {
    using MethodId = std::array<std::uintptr_t, 2>;

public:
    struct Listener {
        Lifetime owner;
        Lifetime span;
        const std::type_info* ownerType;
        MethodId method;
        std::function<void(Args...)> call;
    };

    template <class Owner, class F>
    void Subscribe(Owner& owner, F listener) {
        Subscribe(owner, std::move(listener), owner.Life());
    }

    // As above, but only for as long as `span` lasts.
    template <class Owner, class F>
    void Subscribe(Owner& owner, F listener, Lifetime span) {
        List next = Listeners();
        next.push_back({owner.Life(), span, &typeid(owner), IdOf(listener), Bind(owner, listener)});
        listeners = std::make_shared<const List>(std::move(next));
    }

    // Removes the newest subscription of that method on that owner.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Object& owner, Method method) {
        List next = Listeners();
        for (auto at = next.end(); at != next.begin();) {
            if ((--at)->owner != owner.Life() || at->method != IdOf(method)) continue;
            next.erase(at);
            break;
        }
        listeners = std::make_shared<const List>(std::move(next));
    }

    // Removes every subscription of that owner.
    void Unsubscribe(const Object& owner) {
        List next = Listeners();
        std::erase_if(next, [&](const Listener& listener) { return listener.owner == owner.Life(); });
        listeners = std::make_shared<const List>(std::move(next));
    }

    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        if (const auto snapshot = listeners)
            for (const Listener& listener : *snapshot)
                if (listener.span) listener.call(args...);
    }

    bool HasListeners() const {
        if (listeners)
            for (const Listener& listener : *listeners)
                if (listener.span) return true;
        return false;
    }

    std::vector<Listener> Listeners() const {
        List living = listeners ? *listeners : List{};
        std::erase_if(living, [](const Listener& listener) { return !listener.span; });
        return living;
    }

private:
    using List = std::vector<Listener>;

    template <class F>
    static MethodId IdOf(const F& listener) {
        if constexpr (std::is_member_function_pointer_v<F>) return std::bit_cast<MethodId>(listener);
        return {};
    }

    std::shared_ptr<const List> listeners;
};

}  // namespace mm
