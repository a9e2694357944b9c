#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "widgets/theme/Piece.h"

// The words in which screens are laid out. Each makes a child of `parent`; Piece.h has what can be chained.
// Where there is a template parameter, it puts a subclass in the place of the usual component.
namespace mm::theme {
namespace detail {

void SetUpImage(Image& image, Sprite sprite);
SceneObject& SetUpTouch(ExButton& button, Sprite face);
SceneObject& SetUpButton(ExButton& button, std::string_view text, ButtonStyle style);
SceneObject& SetUpIconButton(ExButton& button, Sprite icon, ButtonStyle style);

}  // namespace detail

// Structure.

// Makes `root` itself a canvas of the reference size. Children go into its safe view, a child that fills it.
Piece<Canvas> ScreenCanvas(SceneObject& root, int sortingOrder = 0);
// An empty rectangle.
Piece<RectTransform> Group(SceneObject& parent, std::string name = "Group");
// An existing object, such as the root of a template, to chain settings on.
Piece<RectTransform> Place(SceneObject& object);
// These are as large as what is in them, until they are given a size.
Piece<LinearLayout> Row(SceneObject& parent, float spacing = kGap);
Piece<LinearLayout> Column(SceneObject& parent, float spacing = kGap);
Piece<GridLayout> Grid(SceneObject& parent, int columns, vec2 cellSize, vec2 spacing = vec2(kGap));
// Scroll views that fill their parent. Children go into the content: a column or a row, a grid, or a bare
// rectangle whose length is the caller's to set.
Piece<ScrollView> ScrollList(SceneObject& parent, float spacing = kGap, Axis axis = kVertical);
Piece<ScrollView> ScrollGrid(SceneObject& parent, int columns, vec2 cellSize, vec2 spacing = vec2(kGap));
Piece<ScrollView> ScrollArea(SceneObject& parent, Axis axis = kVertical);

// Pictures. Only panels, backdrops and backgrounds stop touches.

// At the sprite's own size, and in shape at any other.
template <class T = Image>
Piece<T> Picture(SceneObject& parent, Sprite sprite) {
    T& image = parent.AddChild("Picture").Add<T>();
    detail::SetUpImage(image, sprite);
    return image;
}
template <class T = Image>
Piece<T> Icon(SceneObject& parent, Sprite sprite, float size) {
    return Picture<T>(parent, sprite).Size(size);
}
// Also "ui/panel_light", "ui/panel_cream", "ui/panel_inset" and, to tint, "ui/panel_white", "ui/round_rect".
Piece<Image> Panel(SceneObject& parent, Sprite sprite = "ui/panel");
// A dark shelf for a list at the foot of a screen. Its colour runs on below it, past the banner.
Piece<RectTransform> Tray(SceneObject& parent);
Piece<Image> Solid(SceneObject& parent, Color color);
// A sprite repeated over the parent.
Piece<Image> Pattern(SceneObject& parent, Sprite tile);
// These two cover the whole screen, wherever the parent is.
Piece<Image> Backdrop(SceneObject& parent, Color color = kBackdrop);
Piece<Image> Background(SceneObject& parent, Color top, Color bottom, Sprite tile = {});
// A halo around the parent's rectangle; make it before what it lies behind.
Piece<Glow> Halo(SceneObject& parent, Color color);
// Shows look 0 of the source until it is given another.
Piece<ExPickerImage> Picker(SceneObject& parent, SharedPickerSource source);
Piece<ExToggleImage> Toggle(SceneObject& parent, Sprite on, Sprite off);

// Words and numbers.

// As large as its text. Given a size, it shrinks the text to fit instead.
Piece<Label> Text(SceneObject& parent, std::string_view text, TextStyle style = kBody);
// A dark capsule with an icon on its left end.
Piece<Label> Pill(SceneObject& parent, Sprite icon, std::string_view text);
// Words on a plate that looks like a button and takes no tap: a badge, or the price on a card.
Piece<Label> Tag(SceneObject& parent, std::string_view text, vec2 size, ButtonStyle style = Go);
// Also "ui/ribbon_blue" and "ui/ribbon_gold".
Piece<Label> Ribbon(SceneObject& parent, std::string_view text, Sprite sprite = "ui/ribbon");
Piece<Slider> Bar(SceneObject& parent, Color color = kGo);

// Controls. They squash and click under the finger, and `name` says what they do.

// Grey while it is not interactable. With a text it has a Caption().
template <class T = ExButton>
Piece<T> Button(SceneObject& parent, std::string name, std::string_view text, ButtonStyle style = Go) {
    T& button = parent.AddChild(std::move(name)).Add<T>();
    return {button, button.Node(), detail::SetUpButton(button, text, style)};
}
template <class T = ExButton>
Piece<T> IconButton(SceneObject& parent, std::string name, Sprite icon, ButtonStyle style = Plain) {
    T& button = parent.AddChild(std::move(name)).Add<T>();
    return {button, button.Node(), detail::SetUpIconButton(button, icon, style)};
}
// A button that looks like `face`, or like nothing but the children it is given: a cell, a card, a tab.
template <class T = ExButton>
Piece<T> Touch(SceneObject& parent, std::string name, Sprite face = {}) {
    T& button = parent.AddChild(std::move(name)).Add<T>();
    return {button, button.Node(), detail::SetUpTouch(button, face)};
}

// A panel with a title ribbon over a backdrop. Node() is the panel, which a show animation scales.
class PopupPiece : public Piece<Image> {
public:
    PopupPiece(Piece<Image> panel, Piece<Label> title, Piece<Image> backdrop)
        : Piece(panel), title(title), backdrop(backdrop) {}

    // Puts the cross named "Close" on the corner.
    template <class Owner, class Listener>
    PopupPiece OnClose(Owner& owner, Listener listener) const {
        CloseButton().OnClick(owner, std::move(listener));
        return *this;
    }
    Piece<ExButton> CloseButton() const;

    Piece<Label> title;
    Piece<Image> backdrop;
};

// The room at the top of a popup that its ribbon takes.
inline constexpr float kPopupHead = 120;

// Children stand in a column, and the panel is as high as they need.
PopupPiece Popup(SceneObject& parent, std::string_view title);
// Children are placed freely.
PopupPiece Popup(SceneObject& parent, std::string_view title, vec2 size);

}  // namespace mm::theme
