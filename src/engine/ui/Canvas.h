#pragma once

#include <optional>

#include "engine/ui/Layout.h"
#include "engine/ui/UiComponent.h"

namespace mm {

// The top of a tree of UI objects, which are drawn in tree order; disabling it hides them. A root canvas
// sizes and scales its object to fill the screen, so world space below it is pixels from the lower left.
class Canvas final : public UiComponent {
public:
    // Higher orders are drawn later and touched first.
    int sortingOrder = 0;
    // Lets a canvas inside another take its own order and escape the masks above it.
    bool overrideSorting = false;

    bool IsRoot() const;
    // Pixels per canvas unit.
    float ScaleFactor() const { return Node().WorldScale().x; }
    // Happens by itself in every frame; a builder calls it to know sizes early.
    void FitToScreen();
    // Lays out the tree below it, as happens by itself at the end of every frame.
    void Layout() { layout.Run(Node()); }

    void Narrow(UiScope& scope) const override;

protected:
    void OnCreate() override;

private:
    LayoutPlan layout;
};

// Makes the units of the root canvas beside it follow the screen's size.
class CanvasScaler final : public Component {
public:
    vec2 referenceResolution{1080, 1920};
    // 0 keeps the reference width, 1 the reference height. Without a value it is the one of the two that
    // shows all of the reference rectangle.
    std::optional<float> matchWidthOrHeight;

    float Match() const;
    float ScaleFactor() const;

protected:
    void OnCreate() override;
};

// Fades, locks or lets touches through its object and all below it.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    void Narrow(UiScope& scope) const override;

private:
    bool interactable = true;
};

// Shows, and lets be touched, only what lies within its object's upright rectangle.
class Mask final : public UiComponent {
public:
    void Narrow(UiScope& scope) const override { scope.clip = scope.clip.Intersect(Rect().WorldBox()); }
};

}  // namespace mm
