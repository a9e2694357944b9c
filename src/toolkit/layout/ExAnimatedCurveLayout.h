#pragma once

#include "toolkit/layout/ExAnimatedLayout.h"

namespace mm {

// Fans its cells out on an arc, like a hand of cards. An inactive cell keeps its gap.
class ExAnimatedCurveLayout final : public ExAnimatedLayout {
public:
    // Along the arc.
    float spacing = 0;
    // 0 is a straight line.
    float curveRadius = 0;
    // Degrees from one cell to the next.
    vec3 angleTilted{0};
    vec3 scale{1};

    void ForcePosition(ExAnimatedLayoutChild&) override {}

private:
    void UpdateLayout() override;
};

}  // namespace mm
