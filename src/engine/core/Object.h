#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mm {

struct TaskState;

// Tells whether something still exists: a slot and the generation that the slot had at the time.
class Lifetime {
public:
    static Lifetime Begin();
    // From now on this lifetime and all its copies test false.
    void End();

    explicit operator bool() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    static const std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// Anything that can be pointed at by a Ref and that can own tasks, tweens and listeners.
// All of those end with it. Objects stay where they are made and belong to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime Life() const { return life; }

    // Cancels the tasks that this object owns, unwinding their locals.
    void CancelTasks();
    // Ends the object's tasks and its lifetime. Its holder calls this just before deleting it, so that
    // scope guards in those tasks still find the whole object.
    void Retire();

private:
    friend struct TaskState;

    Lifetime life = Lifetime::Begin();
    mutable std::vector<std::weak_ptr<TaskState>> tasks;
};

class DeadReference : public std::logic_error {
public:
    DeadReference() : logic_error("followed a reference that is empty or whose target is gone") {}
};

// A handle to an Object, or to an interface of one. It tests false once the target is gone and throws
// DeadReference when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), life(object ? object->Life() : Lifetime{}) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

    // A handle to something that exists for as long as `life` lasts.
    Ref(T* target, Lifetime life) : target(target), life(life) {}

    explicit operator bool() const { return Get() != nullptr; }
    T* Get() const { return life ? target : nullptr; }
    Lifetime Life() const { return life; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* alive = Get()) return alive;
        throw DeadReference();
    }

    // The same target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), life};
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime life;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace mm
