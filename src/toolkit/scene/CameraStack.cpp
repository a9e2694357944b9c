/*
 * Registers a base camera in shared state when created, and puts overlay cameras into its stack
 * while they are enabled. An overlay looks the base up at enable, so the base must have been
 * created by then for it to join.
 */
#include "toolkit/scene/CameraStack.h"

#include "engine/core/Shared.h"

namespace mm {
namespace {

struct BaseCamera {
    Ref<Camera> camera;
};

}  // namespace

void CameraStack::OnCreate() {
    auto& camera = Node().Get<Camera>();
    camera.isOverlay = additionalType != AdditionalType::Base;
    (camera.isOverlay ? overlayCamera : Shared<BaseCamera>().camera) = camera;
}

void CameraStack::OnEnable() {
    // Stays null for a base camera, which has no stack to join.
    if (!overlayCamera) return;
    const Ref<Camera> base = Shared<BaseCamera>().camera;
    // With no stack to join, the camera stands alone rather than show nothing.
    overlayCamera->isOverlay = static_cast<bool>(base);
    if (!base) return;

    auto place = base->stack.end();
    if (additionalType == AdditionalType::InsertFirst) place = base->stack.begin();
    // With overlays A and B, the new one lands between them; an empty stack has no last element to
    // step back from.
    if (additionalType == AdditionalType::InsertLast && !base->stack.empty()) --place;
    base->stack.insert(place, overlayCamera);
}

void CameraStack::OnDisable() {
    if (const Ref<Camera> base = Shared<BaseCamera>().camera) std::erase(base->stack, overlayCamera);
}

}  // namespace mm
