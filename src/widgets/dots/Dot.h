#pragma once

#include "model/dots/DotNotificationManager.h"
#include "widgets/theme/Piece.h"

namespace mm {

// Shows its first child, the badge, while its kind of red dot is on.
class Dot final : public Component {
public:
    DotNotificationType type = DotNotificationType::Nothing;

    void UpdateGraphic(DotNotificationType value, bool isOn);

private:
    void OnCreate() override { Node().Child(0).SetActive(false); }
    void OnEnable() override;
};

// Shakes its badge now and then.
class DotGraphic final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

// A hidden badge on the top right corner of `parent`, for its owner to show.
theme::Piece<DotGraphic> AddDotGraphic(SceneObject& parent, float size = 52);
// A red dot on the top right corner of `parent`. Pin it to move it.
theme::Piece<Dot> AddDot(SceneObject& parent, DotNotificationType type);

}  // namespace mm
