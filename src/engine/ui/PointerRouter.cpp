/*
 * Follows one finger and sends its press, hover, click and drag events to scene objects. Update
 * reads the input, hit tests where needed, and hands the result to Press or Move, then to Lift.
 * Press picks two receivers for the whole gesture, one for pointer events and one for drags, and
 * the later steps only compare with them. Both are kept as Refs and tested before each handler
 * call, in case a handler destroys its object.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace mm {
namespace {

// A press becomes a drag after this share of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;

template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsLive<Handler>(*component)) return object;
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> target, void (Handler::*event)(Parameter), const Argument& argument) {
    // By index: a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i)
        if (auto* handler = AsLive<Handler>(*target->Components()[i]))
            Guarded([&] { (handler->*event)(argument); });
}

}  // namespace

SceneObject* PointerRouter::Receiver(SceneObject* hit) {
    return NearestWith<IPointerHandler>(hit);
}

void PointerRouter::Update(Ui& ui) {
    const InputState& input = Shared<Input>().Uncaptured();
    // The exchange stores the new position and yields the old one: from (100, 50) to (104, 47) the
    // delta is (4, -3).
    pointer.delta = input.Pointer() - std::exchange(pointer.position, input.Pointer());
    if (input.WasPressed())
        Press(ui.HitTest(pointer.position));
    else if (pressed || dragged)
        Move(pressed ? ui.HitTest(pointer.position) : nullptr);
    // Not an else, so that a press and a lift seen in the same update still make a whole tap.
    if (input.WasLifted()) Lift();
    if (input.WheelNotches() != 0)
        Send(NearestWith<IDragHandler>(ui.HitTest(pointer.position)), &IDragHandler::OnWheel,
             input.WheelNotches());
}

void PointerRouter::Press(SceneObject* hit) {
    pointer.pressPosition = pointer.position;
    pointer.delta = {0, 0};
    pressed = Receiver(hit);
    dragged = NearestWith<IDragHandler>(hit);
    hovering = dragging = false;
    // `hovering` was just cleared, so this counts as a change and sends Enter ahead of Down.
    Hover(true);
    Send(pressed, &IPointerHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(SceneObject* hit) {
    Hover(pressed && Receiver(hit) == pressed.Get());
    const vec2 screen(Screen().Size());
    // On a screen of 1080 by 1920 the finger must travel more than 21.6 pixels.
    const float threshold = kDragThreshold * std::min(screen.x, screen.y);
    if (dragged && !dragging && glm::distance(pointer.position, pointer.pressPosition) > threshold) {
        dragging = true;
        // Up and Exit go out before BeginDrag. With `pressed` null from here on, the lift finds
        // nothing to click.
        EndPress();
        Send(dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    if (dragging && pointer.delta != vec2(0)) Send(dragged, &IDragHandler::OnDrag, pointer);
}

void PointerRouter::Lift() {
    // Taken before EndPress clears both fields.
    const Ref<SceneObject> clicked = hovering ? pressed : nullptr;
    EndPress();
    Send(clicked, &IPointerHandler::OnPointerClick, pointer);
    if (std::exchange(dragging, false)) Send(dragged, &IDragHandler::OnEndDrag, pointer);
    dragged = nullptr;
}

void PointerRouter::Hover(bool isOver) {
    if (std::exchange(hovering, isOver) == isOver) return;
    Send(pressed, isOver ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, pointer);
}

void PointerRouter::EndPress() {
    Send(pressed, &IPointerHandler::OnPointerUp, pointer);
    Hover(false);
    pressed = nullptr;
}

}  // namespace mm
