#pragma once

#include "engine/scene/SceneObject.h"

// Placing and turning objects in the x-y plane. Angles are degrees.
namespace mm::TransformExtension {

// The object's forward axis points along `direction`.
void RotationDirect(SceneObject& object, vec2 direction);
void RotationLocalDirect(SceneObject& object, vec2 direction);
// Turns a flat object whose picture points at the angle `facing`, counted from +x, to point along
// `direction`.
void RotationDirect2D(SceneObject& object, vec2 direction, float facing = 90);

// These two count the angle clockwise from +y.
vec2 Rotate2DAround(vec2 pivot, float radius, float angle);
void TranposeAroundLocal2D(SceneObject& object, vec2 pivot, float angle);

void setLocalPosition2D(SceneObject& object, vec2 position);
void setLocaPosX(SceneObject& object, float x);
void setLocaPosY(SceneObject& object, float y);
void setLocaPosZ(SceneObject& object, float z);

}  // namespace mm::TransformExtension
