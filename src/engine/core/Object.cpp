#include "engine/core/Object.h"

#include <utility>

#include "engine/task/Task.h"

namespace mm {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};  // Slot 0 is the empty lifetime.
    std::vector<std::uint32_t> free;
};

// Never destroyed, so that objects may end in any order at exit.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

const std::uint32_t* Lifetime::generations = nullptr;

Lifetime Lifetime::Begin() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        generations = slots.generations.data();
    }
    Lifetime life;
    life.slot = slots.free.back();
    life.generation = generations[life.slot];
    slots.free.pop_back();
    return life;
}

void Lifetime::End() {
    if (!*this) return;
    ++TheSlots().generations[slot];
    TheSlots().free.push_back(slot);
}

Object::~Object() {
    life.End();
    CancelTasks();
}

void Object::CancelTasks() {
    for (const auto& owned : std::exchange(tasks, {}))
        if (auto task = owned.lock()) task->Cancel();
}

void Object::Retire() {
    // Unwinding a task may start another.
    while (!tasks.empty())
        CancelTasks();
    life.End();
}

}  // namespace mm
