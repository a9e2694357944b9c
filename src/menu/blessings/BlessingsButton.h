#pragma once

#include <array>
#include <optional>

#include "engine/ui/Graphic.h"
#include "model/save/RPGData.h"
#include "toolkit/widgets/ExButton.h"
#include "widgets/theme/Piece.h"

namespace mm {

// The home page's button that shows which blessings are active. It is hidden while its popup is open.
class BlessingsButton final : public ExButton {
public:
    // By blessing: its picture, which is dark while it is off, and what shows only while it is on.
    std::array<Ref<Graphic>, BlessingData::kCount> blessingElements;
    std::array<Ref<SceneObject>, BlessingData::kCount> effectPower;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    void OpenPopup();
    void Load();
    void SetEnable(size_t blessing, bool isOn);

    // When the first of the active blessings runs out.
    std::optional<DateTime> nextExpiry;
};

theme::Piece<BlessingsButton> AddBlessingsButton(SceneObject& parent);

}  // namespace mm
