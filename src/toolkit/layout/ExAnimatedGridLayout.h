#pragma once

#include "engine/ui/Sprite.h"
#include "toolkit/layout/ExAnimatedLayout.h"

namespace mm {

// Rows of equal cells, centred in its object's width. It gives its object the height of the rows, so that it
// can be a scroll view's content, and its cells their size.
class ExAnimatedGridLayout final : public ExAnimatedLayout {
public:
    enum class Constraint { Flexible, FixedCount };

    // The sides only limit how many columns fit.
    Margins padding;
    vec2 spacing{0};
    vec2 cellSize{100};
    vec3 rotation{0};
    vec3 scale{1};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 0;

    void ForcePosition(ExAnimatedLayoutChild& child) override;

private:
    void Update() override;
    void UpdateLayout() override;
    int Columns() const;
    void FitHeight(int rows);

    float laidOutWidth = 0;
};

}  // namespace mm
