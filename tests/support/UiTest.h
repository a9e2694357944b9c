#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace mm {

// A launch with a canvas whose units are the screen's pixels.
class UiTest : public EngineTest {
protected:
    // A child that covers `box`, counted from its parent's lower left corner.
    static SceneObject& AddBox(SceneObject& parent, Box box, std::string name = "Box") {
        SceneObject& child = parent.AddChild(std::move(name));
        child.Rect().SetAnchor(at::BottomLeft).SetOffsets(box.min, box.max);
        return child;
    }

    void Send(input::Report report) {
        Shared<Input>().Post(std::move(report));
        RunFrames();
    }

    SceneObject& canvas = NewObject("Canvas").Add<Canvas>().Node();
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(vec2(arg), vec2(expected)) <= tolerance;
}

inline auto IsAt(float x, float y, float tolerance = 0.01f) {
    return IsNear(vec2(x, y), tolerance);
}

}  // namespace mm
