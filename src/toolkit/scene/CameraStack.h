#pragma once

#include "engine/render/Camera.h"

namespace mm {

// Makes the camera on its object the base camera, or one of that camera's overlays while it is enabled.
class CameraStack : public Component {
public:
    enum class AdditionalType {
        Base,
        InsertFirst,
        InsertLast,  // Just before the last overlay.
        Last,
    };

    AdditionalType additionalType = AdditionalType::Last;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> overlayCamera;
};

}  // namespace mm
