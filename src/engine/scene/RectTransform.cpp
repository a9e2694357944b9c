/*
 * Works out a UI rectangle from its parent's. Sizes are found on demand, climbing through the
 * parents until equal anchors make a size independent of them, while setters go through Change,
 * which marks the world matrix stale.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace mm {

// Stretch(10) with a centred pivot gives a size delta of -20 and a position of 0: in a parent 200
// wide, the width is 180.
RectTransform& RectTransform::SetOffsets(vec2 min, vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot);
}

RectTransform& RectTransform::Stretch(float margin) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets(vec2(margin), vec2(-margin));
}

vec2 RectTransform::Size() const {
    if (anchorMin == anchorMax) return sizeDelta;
    return ParentBox().Size() * (anchorMax - anchorMin) + sizeDelta;
}

RectTransform& RectTransform::SetSize(vec2 value) {
    return SetSizeDelta(value - ParentBox().Size() * (anchorMax - anchorMin));
}

Box RectTransform::WorldBox(const Box& local) const {
    const mat4& world = node.WorldMatrix();
    const vec2 center(world * vec4(local.Center(), 0, 1));
    const vec2 half = glm::abs(local.Size()) * 0.5f;
    // Summing the absolute axes gives the extent: a box of 100 by 100 turned by 45 degrees reaches
    // 70.7 each way.
    const vec2 reach = glm::abs(vec2(world[0])) * half.x + glm::abs(vec2(world[1])) * half.y;
    return {center - reach, center + reach};
}

RectTransform& RectTransform::Change(vec2& field, vec2 value) {
    if (field != value) {
        field = value;
        node.InvalidateWorldMatrix();
    }
    return *this;
}

Box RectTransform::ParentBox() const {
    const RectTransform* parent = node.Parent() ? node.Parent()->FindRect() : nullptr;
    return parent ? parent->LocalBox() : Box{};
}

vec2 RectTransform::AnchorPoint() const {
    const Box parent = ParentBox();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace mm
