/*
 * Spreads the cells evenly to both sides of the layout's origin by writing target poses; the base
 * class moves the cells there.
 */
#include "toolkit/layout/ExAnimatedCurveLayout.h"

namespace mm {

void ExAnimatedCurveLayout::UpdateLayout() {
    const float middle = (static_cast<float>(Children.size()) - 1) / 2;
    for (size_t i = 0; i < Children.size(); ++i) {
        if (!Children[i]) continue;
        ChildProperties& wanted = Children[i]->childProperties;
        const float steps = static_cast<float>(i) - middle;
        wanted.position = {steps * spacing, 0, 0};
        if (curveRadius != 0) {
            // Arc length over radius, in radians. The -1 below puts the top of the circle at the
            // origin, so a middle cell stays at 0.
            const float angle = steps * spacing / curveRadius;
            wanted.position = curveRadius * vec3(std::sin(angle), std::cos(angle) - 1, 0);
        }
        wanted.rotation = -angleTilted * steps;
        wanted.scale = scale;
    }
}

}  // namespace mm
