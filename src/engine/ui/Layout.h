#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponent.h"

namespace mm {

// Lays out the object and all below it at once, rather than at the end of the frame.
void RebuildLayout(SceneObject& root);

// Lays out a tree in every frame. It keeps the parts that take part for as long as no
// tree changes, so that a large screen that stays as it is costs little more than the calls to those parts.
class LayoutPlan {
public:
    void Run(SceneObject& root);

private:
    void Plan(SceneObject& root);
    void LayOut() const;
    void Collect(SceneObject& object);

    const SceneObject* plannedRoot = nullptr;
    std::optional<std::uint64_t> plannedAt;
    // Contents before their containers, and containers before their contents.
    std::vector<UiComponent*> sizing;
    std::vector<UiComponent*> arranging;
};

// What its object asks of a row or a column. Without one, an object keeps the size that it has.
class LayoutElement final : public Component {
public:
    std::optional<float> minWidth, minHeight;
    // Shares of the room that is left over.
    float flexibleWidth = 0, flexibleHeight = 0;
    // The layout neither moves nor counts the object.
    bool ignoreLayout = false;
};

// Sizes its object to its content: a layout, a label or an image on the same object.
class ContentFitter final : public UiComponent {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    vec2 minSize{0};

    void SizeSelf(Axis axis) override;
};

// Places its object's active children in every frame. To move one by hand, disable the layout or give the
// child a LayoutElement that ignores it.
class LayoutGroup : public UiComponent {
public:
    Margins padding;
    // Where the children stand when they do not fill the rectangle.
    vec2 alignment = at::Center;
};

// A row from left to right, or a column from top to bottom.
class LinearLayout final : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction) : direction(direction) {}

    Axis direction;
    float spacing = 0;
    // Makes every child as high as the row, or as wide as the column.
    bool stretchAcross = false;

    std::optional<float> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
};

// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    vec2 cellSize{100};
    vec2 spacing{0};
    // 0 is as many as fit.
    int columns = 0;

    std::optional<float> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    ivec2 CellCounts() const;
};

}  // namespace mm
