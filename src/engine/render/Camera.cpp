/*
 * Derives a camera's view from its object, its fields and the present screen size, anew at each
 * call, and keeps the stage's list of enabled cameras in order of enabling.
 */
#include "engine/render/Camera.h"

#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/render/Stage.h"

namespace mm {

float Camera::Aspect() const {
    const vec2 size = glm::max(Screen().Size(), 1);
    return size.x / size.y;
}

float Camera::VerticalFieldOfView() const {
    if (Aspect() >= designAspect) return fieldOfView;
    // Keeps the width seen at the design aspect: with 40 degrees, a design aspect of 1.5 and a
    // screen of 0.75, tan(20) doubles from 0.364 to 0.728, which gives about 72 degrees.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(fieldOfView / 2)) * designAspect / Aspect()));
}

Lens Camera::CurrentLens() const {
    const vec2 size = Screen().Size();
    return {.eye = Node().Position(),
            .rotation = Node().Rotation(),
            .centre = size / 2.0f,
            .focalLength = FocalLength(VerticalFieldOfView(), size.y),
            .nearClip = nearClip,
            .farClip = farClip};
}

void Camera::OnEnable() {
    Shared<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Shared<Stage>().cameras, this);
}

}  // namespace mm
