/*
 * Sets an object's rotation or position from values in the x-y plane. Position changes read the
 * local position, replace part of it and write it back whole, so the axes not named keep their
 * values.
 */
#include "toolkit/extensions/TransformExtension.h"

namespace mm::TransformExtension {
namespace {

void SetLocalAxis(SceneObject& object, int axis, float value) {
    vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
}

}  // namespace

void RotationDirect(SceneObject& object, vec2 direction) {
    object.SetRotation(LookRotation({direction, 0}));
}

void RotationLocalDirect(SceneObject& object, vec2 direction) {
    object.SetLocalRotation(LookRotation({direction, 0}));
}

void RotationDirect2D(SceneObject& object, vec2 direction, float facing) {
    // atan2 counts from +x, so with facing 90 a direction of (0, 1) gives no turn and (1, 0) gives
    // -90 degrees.
    object.SetRotation(AngleAxis(glm::degrees(std::atan2(direction.y, direction.x)) - facing, kForward));
}

vec2 Rotate2DAround(vec2 pivot, float radius, float angle) {
    return pivot + vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle))) * radius;
}

void TranposeAroundLocal2D(SceneObject& object, vec2 pivot, float angle) {
    // The angle is absolute, not added to the present one; only the distance to the pivot is kept.
    const float radius = glm::distance(vec2(object.LocalPosition()), pivot);
    setLocalPosition2D(object, Rotate2DAround(pivot, radius, angle));
}

void setLocalPosition2D(SceneObject& object, vec2 position) {
    object.SetLocalPosition({position, object.LocalPosition().z});
}

void setLocaPosX(SceneObject& object, float x) {
    SetLocalAxis(object, 0, x);
}

void setLocaPosY(SceneObject& object, float y) {
    SetLocalAxis(object, 1, y);
}

void setLocaPosZ(SceneObject& object, float z) {
    SetLocalAxis(object, 2, z);
}

}  // namespace mm::TransformExtension
