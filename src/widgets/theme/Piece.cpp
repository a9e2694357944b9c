/*
 * Does the arithmetic on anchors and offsets behind a Piece's chained settings. Functions that fix
 * a length first stop content fitting along that axis, because the fitter would otherwise set the
 * length again.
 */
#include "widgets/theme/Piece.h"

namespace mm::theme::detail {

void StopFitting(SceneObject& object, Axis axis) {
    if (auto* fitter = object.Find<ContentFitter>())
        (axis == kHorizontal ? fitter->fitWidth : fitter->fitHeight) = false;
}

void SetLength(SceneObject& object, Axis axis, float length) {
    StopFitting(object, axis);
    RectTransform& rect = object.Rect();
    vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), size = rect.SizeDelta();
    // Stretched anchors such as 0 and 1 meet at 0.5, since the size delta is the length itself
    // only where both anchors are equal.
    min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
    size[axis] = length;
    rect.SetAnchors(min, max).SetSizeDelta(size);
}

void Fill(SceneObject& object, Margins margins) {
    StopFitting(object, kHorizontal);
    StopFitting(object, kVertical);
    object.Rect().Stretch().SetOffsets(margins.LowerLeft(), -margins.UpperRight());
}

void Dock(SceneObject& object, vec2 edge, float thickness, Margins margins) {
    Fill(object, margins);
    const Axis axis = edge.x == at::Center.x ? kVertical : kHorizontal;
    RectTransform& rect = object.Rect();
    vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), low = rect.OffsetMin(), high = rect.OffsetMax();
    min[axis] = max[axis] = edge[axis];
    // Offsets count from the docked edge: at the bottom, a thickness of 52 and a margin of 14 give
    // a low of 14 and a high of 66.
    if (edge[axis] == 0)
        high[axis] = low[axis] + thickness;
    else
        low[axis] = high[axis] - thickness;
    rect.SetAnchors(min, max).SetPivot(edge).SetOffsets(low, high);
}

void Flex(SceneObject& object, float share) {
    // The parent must already be a row or a column, as its direction decides which axis shares the
    // room.
    const Axis axis = object.Parent()->Get<LinearLayout>().direction;
    StopFitting(object, axis);
    auto& element = Ensure<LayoutElement>(object);
    (axis == kHorizontal ? element.flexibleWidth : element.flexibleHeight) = share;
}

}  // namespace mm::theme::detail
