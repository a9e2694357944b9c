#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace mm {

class Label;

// Lengths are canvas units, in the world too.
struct FloatingTextStyle {
    Color color = kWhite;
    Color outlineColor = Rgb(0x1f2246);
    float fontSize = 64;
    float seconds = 0.9f;
    // How far it travels, by how much that may stray, and at what pace.
    vec2 travel{0, 130};
    vec2 spread{50, 20};
    Ease ease = Ease::OutCubic;
    // The scale at which it appears before it settles.
    float pop = 1.8f;
    // The largest tilt, in degrees.
    float tilt = 0;
    bool realTime = false;
};

// Numbers and words that pop up, rise and fade: in the UI when its object is under a canvas, else in the
// world, facing the camera and over everything. Their labels are used again and again.
class FloatingTexts : public Component {
public:
    // `position` is in the world: pixels, under a canvas. The text may have a label's tags.
    Label& Show(vec3 position, std::string_view text, const FloatingTextStyle& style);
    Label& Show(vec3 position, int number, const FloatingTextStyle& style);

protected:
    void OnDisable() override;

private:
    struct Entry {
        // The anchor stays where the text appeared, and the label moves within it.
        Ref<SceneObject> anchor;
        Ref<Label> label;
        FloatingTextStyle style;
        float age = 0;
    };

    void Animate() override;
    Entry& FreeEntry();
    static void Pose(const Entry& entry);

    std::vector<Entry> entries;
};

}  // namespace mm
