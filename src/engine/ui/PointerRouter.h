#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace mm {

class Ui;

// Turns the finger's presses, moves and lifts into the events of Pointer.h. The mouse is a finger too: it
// hovers only while it is down.
class PointerRouter {
public:
    void Update(Ui& ui);

    // The object whose pointer handlers answer for a hit on `hit`, or null.
    static SceneObject* Receiver(SceneObject* hit);

private:
    void Press(SceneObject* hit);
    void Move(SceneObject* hit);
    void Lift();
    void Hover(bool isOver);
    void EndPress();

    PointerEvent pointer;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool hovering = false;
    bool dragging = false;
};

}  // namespace mm
