/*
 * Builds tweens that move one value of a UI component towards a target. Plain members go through
 * Field, which reads and writes them by reference, while values behind a setter go through
 * Property, so that each step passes through that setter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace mm::tween {
namespace {

template <class T>
Tween Field(const Object& owner, T& field, T to, float seconds) {
    // Both lambdas refer to the field itself, so it has to outlive the tween's last step; the
    // owner passed along is the component that holds it.
    return To(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Recolor(Graphic& graphic, Color color, float seconds) {
    // Writes alpha as well, so it competes with a Fade running on the same graphic.
    return Field(graphic, graphic.color, color, seconds);
}

Tween FillAmount(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

Tween SliderValue(Slider& slider, float value, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween ScrollTo(ScrollView& view, float normalizedPosition, float seconds) {
    return Property(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                    normalizedPosition, seconds);
}

}  // namespace mm::tween
