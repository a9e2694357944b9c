#pragma once

#include "flow/views/RoutemarkUICanvas.h"
#include "menu/cells/GearItem.h"
#include "menu/gear_info/GearPropertiesInfoToggle.h"
#include "menu/gear_info/GearUpgradeAnimation.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

// Tells all about a piece of gear, puts it on or takes it off, and upgrades its slot.
class PopupGearInfoView final : public RoutemarkUICanvas {
public:
    Ref<GearItem> icon;
    Ref<Label> nameText;
    Ref<Label> titleLabelText;
    // These two go by rarity, the third by the main stat.
    Ref<ExPickerComponent> nameColor;
    Ref<ExPickerImage> labelImage;
    Ref<ExPickerImage> pickerImage;

    std::array<Ref<GearPropertiesInfoToggle>, Gear::kEffectCount> propertiesToggles;
    Ref<GearPropertiesInfoToggle> collectText;
    Ref<Label> collectEffectText;

    Ref<ExButton> equipButton;
    Ref<Label> equipButtonText;

    Ref<ExButton> upgradeButton;
    Ref<Label> levelText, coinCost, designCost;
    Ref<GearUpgradeAnimation> upgradeAnimation;
    Ref<SceneObject> levelEffect;
    AudioCue upgradeAudio;

    void OnActiveWithData(const std::any& payload) override;
    // Ignored while an upgrade is being shown.
    void OnKeyBack() override;

    void OnClickEquipOrUnEquip();
    void OnClickUpdate();
    void OnUpgradeShown();

private:
    void SetUp();
    void SetCollectText();
    void SetUpProperties();
    void UpdateUpgradeView();
    void UpdateLevelText();
    void ShowTutorial();

    const Gear& Piece() const { return *gearInfo.data; }
    int SlotLevel() const;

    GearInfo gearInfo;
    bool isEquipped = false;
};

void BuildPopupGearInfo(SceneObject& root);

}  // namespace mm
