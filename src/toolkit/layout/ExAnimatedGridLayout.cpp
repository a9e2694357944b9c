#include "toolkit/layout/ExAnimatedGridLayout.h"

#include "engine/ui/UiComponent.h"

namespace mm {

void ExAnimatedGridLayout::ForcePosition(ExAnimatedLayoutChild& child) {
    const bool wasActive = std::exchange(child.IsActive, true);
    UpdateLayout();
    child.IsActive = wasActive;
    child.Node().SetLocalPosition(child.childProperties.position);
}

void ExAnimatedGridLayout::Update() {
    // Of all that can change about the object, only its width moves the cells.
    if (Rect().Size().x != laidOutWidth) SetDirty();
    ExAnimatedLayout::Update();
}

void ExAnimatedGridLayout::UpdateLayout() {
    // It fills the width between its anchors; where they are one point, that would leave it none.
    if (Rect().AnchorMin().x != Rect().AnchorMax().x) Rect().SetSizeDelta({0, Rect().SizeDelta().y});
    laidOutWidth = Rect().Size().x;
    const int columns = Columns();
    int count = 0;
    ForEachActive([&](ExAnimatedLayoutChild& child) {
        // Held by the top, a cell stays where it is when the grid grows.
        const vec3 place = child.Node().LocalPosition();
        child.Rect().SetAnchor(at::TopLeft).SetPivot(at::Center).SetSizeDelta(cellSize);
        child.Node().SetLocalPosition(place);
        ++count;
    });
    FitHeight((count + columns - 1) / columns);

    const vec2 pitch = cellSize + spacing;
    const Box box = Rect().LocalBox();
    const vec2 first{box.Center().x - pitch.x * static_cast<float>(columns - 1) / 2,
                     box.max.y - padding.top - cellSize.y / 2};
    int index = 0;
    ForEachActive([&](ExAnimatedLayoutChild& child) {
        child.childProperties.position = {first + pitch * vec2(index % columns, -(index / columns)), 0};
        child.childProperties.rotation = rotation;
        child.childProperties.scale = scale;
        ++index;
    });
}

int ExAnimatedGridLayout::Columns() const {
    const int fitting = ToInt((spacing.x + laidOutWidth - padding.Total().x) / (spacing.x + cellSize.x));
    return std::max(1, constraint == Constraint::FixedCount ? constraintCount : fitting);
}

void ExAnimatedGridLayout::FitHeight(int rows) {
    const float height = static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y + padding.Total().y;
    Rect().SetSizeDelta({Rect().SizeDelta().x, height});
}

}  // namespace mm
