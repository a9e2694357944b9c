#pragma once

#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The plain UI with which the local providers draw what a phone would put on top of the game.
namespace mm::overlay {

// Sorting orders, above all of the game's own.
enum class Layer { Banner = 900, Shield, Ad, Consent, Toast };

inline constexpr Color kInk = Rgb(0x1f2246);
inline constexpr Color kPanel = Rgb(0x2f3a7a);
inline constexpr Color kPanelLight = Rgb(0x4555ad);
inline constexpr Color kCream = Rgb(0xfff4dc);
inline constexpr Color kGold = Rgb(0xffc93c);

// A rectangle whose centre is `position` away from a point of its parent.
struct Place {
    vec2 position{0};
    vec2 size{0};
    vec2 anchor = at::Center;
};

// Makes the object a canvas on that layer.
void MakeCanvas(SceneObject& root, Layer layer);
// A new, inactive canvas that lasts until it is destroyed.
SceneObject& NewCanvas(std::string name, Layer layer);

// Fills the parent and stops every touch.
Image& Backdrop(SceneObject& parent, Color color);
Image& Picture(SceneObject& parent, Sprite sprite, Place place, Color color = kWhite);
// White with an outline, or plain in the colour given.
Label& Title(SceneObject& parent, std::string_view text, float size, Place place);
Label& Text(SceneObject& parent, std::string_view text, float size, Color color, Place place);
// Makes the graphic's object a control of that name.
void OnTap(Graphic& graphic, std::string name, std::function<void()> action);

}  // namespace mm::overlay
