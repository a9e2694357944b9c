#pragma once

#include "engine/tween/Tween.h"

namespace mm {

class CanvasGroup;
class Graphic;
class Image;
class ScrollView;
class Slider;

// The target of each is the component.
namespace tween {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Recolor(Graphic& graphic, Color color, float seconds);
Tween FillAmount(Image& image, float amount, float seconds);
Tween SliderValue(Slider& slider, float value, float seconds);
Tween ScrollTo(ScrollView& view, float normalizedPosition, float seconds);

}  // namespace tween
}  // namespace mm
