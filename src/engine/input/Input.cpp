#include "engine/input/Input.h"

#include <utility>

namespace mm {

void Input::BeginFrame() {
    frame = {};
    // A frame stops at a press or a lift, so that however quick a tap is, each half is seen at its place.
    auto next = pending.begin();
    while (next != pending.end() && !frame.pressed && !frame.lifted)
        std::visit([this](const auto& report) { Apply(report); }, *next++);
    pending.erase(pending.begin(), next);
}

void Input::Apply(const input::Press& press) {
    pointer = press.position;
    frame.pressed = !std::exchange(held, true);
}

void Input::Apply(const input::Move& move) {
    pointer = move.position;
}

void Input::Apply(const input::Lift& lift) {
    pointer = lift.position;
    frame.lifted = std::exchange(held, false);
}

void Input::Apply(const input::Wheel& wheel) {
    pointer = wheel.position;
    frame.notches += wheel.notches;
}

void Input::Apply(const input::Typed& typed) {
    frame.typed += typed.text;
}

void Input::Apply(input::Key key) {
    frame.keys |= Bit(key);
}

}  // namespace mm
