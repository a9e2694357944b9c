#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Shared.h"

namespace mm {

Input::Capture::Capture() {
    ++Shared<Input>().captures;
}

Input::Capture::~Capture() {
    --Shared<Input>().captures;
}

void Input::BeginFrame() {
    actual.frame = {};
    // A frame stops at a press or a lift, so that however quick a tap is, each half is seen at its place.
    auto next = pending.begin();
    while (next != pending.end() && !actual.WasPressed() && !actual.WasLifted())
        std::visit([this](const auto& report) { actual.Apply(report); }, *next++);
    pending.erase(pending.begin(), next);

    if (captures == 0) {
        InputState::operator=(actual);
        return;
    }
    // A finger that was down when the capture began is seen to lift.
    frame = {.lifted = std::exchange(held, false)};
}

void InputState::Apply(const input::Press& press) {
    pointer = press.position;
    frame.pressed = !std::exchange(held, true);
}

void InputState::Apply(const input::Move& move) {
    pointer = move.position;
}

void InputState::Apply(const input::Lift& lift) {
    pointer = lift.position;
    frame.lifted = std::exchange(held, false);
}

void InputState::Apply(const input::Wheel& wheel) {
    pointer = wheel.position;
    frame.notches += wheel.notches;
}

void InputState::Apply(const input::Typed& typed) {
    frame.typed += typed.text;
}

void InputState::Apply(input::Key key) {
    frame.keys |= Bit(key);
}

}  // namespace mm
