#pragma once

#include <concepts>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "toolkit/widgets/ExButton.h"
#include "toolkit/widgets/ExImage.h"
#include "widgets/theme/Style.h"

namespace mm::theme {
namespace detail {

template <class C>
C& Ensure(SceneObject& object) {
    C* existing = object.Find<C>();
    return existing ? *existing : object.Add<C>();
}

// A length that the builder gives is no longer the content's to decide.
void StopFitting(SceneObject& object, Axis axis);
void SetLength(SceneObject& object, Axis axis, float length);
void Fill(SceneObject& object, Margins margins);
void Dock(SceneObject& object, vec2 edge, float thickness, Margins margins);
void Flex(SceneObject& object, float share);
void MakePulse(ExButton& button);

}  // namespace detail

// What a theme function has just built: an object, and the part T on or in it that the game will talk to.
// Use it only while building. Every setting chains, and a piece serves as a parent and as a Ref:
//
//     auto panel = theme::Panel(root).At(at::Top, 0, -40).Size(600, 200);
//     view.title = theme::Text(panel, "Chapter 1", theme::kTitle).At(at::Left, 30, 0);
template <class T>
class Piece {
public:
    Piece(T& part, SceneObject& node, SceneObject& inside) : part(part), node(node), inside(inside) {}
    Piece(T& part) : Piece(part, part.Node(), part.Node()) {}

    T* operator->() const { return &part; }
    T& operator*() const { return part; }
    SceneObject& Node() const { return node; }
    // Where children go: a button's face, a list's content, a screen's safe view, or else the object itself.
    operator SceneObject&() const { return inside; }
    template <class U>
        requires std::convertible_to<T*, U*> || std::same_as<U, SceneObject> || std::same_as<U, RectTransform>
    operator Ref<U>() const {
        if constexpr (std::convertible_to<T*, U*>)
            return part;
        else if constexpr (std::same_as<U, SceneObject>)
            return node;
        else
            return node.Rect();
    }
    // Another component on the same object.
    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return node.Add<C>(std::forward<Args>(args)...);
    }

    // Placing. Offsets run right and up; a piece starts in its parent's centre.
    // Puts that point of the piece on the same point of its parent: At(at::TopLeft, 24, -24).
    Piece At(vec2 point, float x = 0, float y = 0) const { return Pin(point, x, y).Pivot(point); }
    Piece At(float x, float y) const { return At(at::Center, x, y); }
    // Puts the piece's centre there instead: for badges, and whatever turns or grows.
    Piece Pin(vec2 point, float x = 0, float y = 0) const {
        return After(node.Rect().SetAnchor(point).SetPivot(at::Center).SetAnchoredPosition({x, y}));
    }
    Piece Pivot(vec2 point) const { return After(node.Rect().SetPivot(point)); }
    Piece Size(float width, float height) const { return Width(width).Height(height); }
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const { return Do(detail::SetLength, kHorizontal, width); }
    Piece Height(float height) const { return Do(detail::SetLength, kVertical, height); }
    // Margins are {all}, {sides, ends} or {left, top, right, bottom}; negative ones reach outside.
    Piece Fill(Margins margins = {}) const { return Do(detail::Fill, margins); }
    // A band along at::Top, Bottom, Left or Right.
    Piece Dock(vec2 edge, float thickness, Margins margins = {}) const {
        return Do(detail::Dock, edge, thickness, margins);
    }
    Piece Turn(float degrees) const { return After(node.SetLocalRotation(Euler(0, 0, degrees))); }
    Piece Scale(float factor) const { return After(node.SetLocalScale(factor)); }
    // In a row or a column: takes a share of the room that is left over, or stays out of the layout.
    Piece Flex(float share = 1) const { return Do(detail::Flex, share); }
    Piece Floating() const { return After(detail::Ensure<LayoutElement>(node).ignoreLayout = true); }

    // Any piece.
    Piece Named(std::string name) const { return After(node.name = std::move(name)); }
    Piece Hidden() const { return Do(&SceneObject::SetActive, false); }
    Piece Masked() const { return After(detail::Ensure<Mask>(node)); }
    // The canvas group that fades it, made at first use.
    CanvasGroup& Fader() const { return detail::Ensure<CanvasGroup>(node); }

    // Images and labels.
    Piece Tint(Color color) const { return After(part.color = color); }
    Piece Alpha(float alpha) const { return After(part.color.a = alpha); }
    Piece Shade(Color top, Color bottom) const {
        return After(detail::Ensure<UIGradient>(part.Node()).colors = {top, bottom});
    }
    Piece Blocking(bool stopsTouches = true) const { return After(part.raycastTarget = stopsTouches); }

    // Labels, rows, columns and grids.
    Piece Align(vec2 point) const { return After(part.alignment = point); }

    // Labels. One that wraps needs a width: give one, or put it in a stretching column.
    Piece Wrap() const { return After(part.wrap = true).Do(detail::StopFitting, kHorizontal); }
    Piece FontSize(float size) const {
        part.minFontSize *= size / part.fontSize;
        return After(part.fontSize = size);
    }
    Piece Icons(InlineIcons set) const {
        part.SetInlineSprites(InlineSprites(set));
        return *this;
    }

    // Rows, columns and grids, and lists of them.
    Piece Padding(Margins padding) const { return After(inside.Get<LayoutGroup>().padding = padding); }
    Piece StretchChildren() const { return After(inside.Get<LinearLayout>().stretchAcross = true); }

    // Buttons.
    template <class Owner, class Listener>
    Piece OnClick(Owner& owner, Listener listener) const {
        part.onClick.Subscribe(owner, std::move(listener));
        return *this;
    }
    Piece Tracked(std::string placement, std::string buttonName) const {
        part.placement = std::move(placement);
        part.buttonName = std::move(buttonName);
        return After(part.isTracking = true);
    }
    // Beats gently to draw the eye.
    Piece Pulsing() const {
        detail::MakePulse(part);
        return *this;
    }
    Piece<Image> Face() const { return node.FindChild("Face")->Get<Image>(); }
    Piece<Label> Caption() const { return node.FindChild("Caption")->Get<Label>(); }

private:
    Piece After(const auto& /*change*/) const { return *this; }
    Piece Do(auto change, auto... arguments) const {
        std::invoke(change, node, arguments...);
        return *this;
    }

    T& part;
    SceneObject& node;
    SceneObject& inside;
};

}  // namespace mm::theme
