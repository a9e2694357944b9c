#pragma once

#include <functional>
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace mm {

class Selectable;

// One step of a tutorial. Lengths are canvas units.
struct TutorialActiveData {
    enum class TypeFocus { Circle, Rectangle };

    // The hand and the area that takes the click.
    struct FocusData {
        vec2 posGraphic{0};
        vec3 handScale{1};
        vec2 clickSize{175};
        std::function<void()> onClick;
        // On top of the step's own offset.
        vec2 targetOffset{0};
    };

    // The focus falls on its pivot.
    Ref<RectTransform> target;
    vec2 targetOffset{0};
    TypeFocus typeFocus = TypeFocus::Rectangle;
    FocusData focusData;
    vec2 focusSize{175};
    // The shape of the gleam on the target.
    Sprite sprite;
    float delayTime = 0;
    // Without a text there is no narrator.
    std::string textContent;
    bool closeOnFinish = true;
};

// Shows a tutorial step. One that does not close on finish must be followed by another, built by its click.
//
//     TutorialBuilder::ButtonFocus(button, 12)
//         .SetTextContent("Gears help you get stronger.")
//         .OnClick(Bind(*this, &GearCell::OnClick))
//         .Build();
class TutorialBuilder {
public:
    // Time for a page or a popup to arrive.
    static constexpr float kShortDelay = 0.25f;

    static TutorialBuilder RectangleFocus(RectTransform& target) { return {target, TypeFocus::Rectangle}; }
    static TutorialBuilder CircleFocus(RectTransform& target) { return {target, TypeFocus::Circle}; }
    // A rectangle with the button's picture, whose hole and click area are `less` smaller than the button.
    static TutorialBuilder ButtonFocus(const Selectable& button, float less);

    // The hole in the dark.
    TutorialBuilder& FocusSize(float x, float y) { return Set(step.focusSize, {x, y}); }
    TutorialBuilder& PosTargetOffset(float x, float y) { return Set(step.targetOffset, {x, y}); }
    TutorialBuilder& SetSprite(Sprite sprite) { return Set(step.sprite, sprite); }

    // The click area, and the hand, whose fingertip is on that area's centre.
    TutorialBuilder& ClickSize(float x, float y) { return Set(step.focusData.clickSize, {x, y}); }
    TutorialBuilder& SetClickOffset(float x, float y) { return Set(step.focusData.targetOffset, {x, y}); }
    TutorialBuilder& PosHandGraphic(float x, float y) { return Set(step.focusData.posGraphic, {x, y}); }
    TutorialBuilder& HandScale(float x, float y, float z) { return Set(step.focusData.handScale, {x, y, z}); }

    TutorialBuilder& SetDelay(float seconds) { return Set(step.delayTime, seconds); }
    TutorialBuilder& SetTextContent(std::string text) { return Set(step.textContent, std::move(text)); }
    TutorialBuilder& CloseOnFinish(bool closes) { return Set(step.closeOnFinish, closes); }
    TutorialBuilder& OnClick(std::function<void()> action) {
        return Set(step.focusData.onClick, std::move(action));
    }

    // Adds the overlay with this step, or switches it to this step.
    void Build() const;

private:
    using TypeFocus = TutorialActiveData::TypeFocus;

    TutorialBuilder(RectTransform& target, TypeFocus shape) : step{.target = target, .typeFocus = shape} {}

    template <class T>
    TutorialBuilder& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    TutorialActiveData step;
};

}  // namespace mm
