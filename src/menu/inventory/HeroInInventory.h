#pragma once

#include "engine/render/FloatingTexts.h"
#include "menu/inventory/InventoryChannels.h"
#include "menu/inventory/InventoryItemSlot.h"
#include "menu/preview/HeroUIGraphic.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/particles/ParticleSystemColorFrame.h"

namespace mm {

// The upper half of the inventory page: the hero, what it wears and what that adds up to.
class HeroInInventory final : public Component {
public:
    Ref<HeroUIGraphic> heroGraphic;
    // By gear type.
    std::array<Ref<InventoryItemSlot>, kGearCount> heroEquipmentSlots;
    // HP, Attack, Defense.
    std::array<Ref<Label>, 3> statValues;
    // The set bonus.
    Ref<Image> iconEffect;
    Ref<Label> textEffect;

    // On the slot of a piece that was just put on.
    Ref<ParticleSystemColorFrame> flashEffect;
    AudioCue equipGearMetalCue, equipGearFabricCue;

    // The stats that changed float over the hero: the losses, then the gains.
    Ref<FloatingTexts> spawnNumber;
    FloatingTextStyle upgradeDamageNumber, downgradeDamageNumber;
    float delayOnceEffect = 0.3f;
    float delayBetweenEffect = 0.35f;

    void CreateHero();
    void SetUpCurrentGear();
    void UpdateStats();

private:
    void OnEnable() override;
    void OnDisable() override { equipEffect.Cancel(); }
    void UpdateEffect();

    void EquipEvent(const EquipGearData& data) { equipEffect = AwaitEquipEffect(data); }
    Task<> AwaitEquipEffect(EquipGearData data);
    void Flash(const InventoryItemSlot& slot);
    Task<> ShowGearEffect(std::vector<GearPropertiesChange> changes);
    Task<> ShowNumbers(std::vector<GearPropertiesChange> changes);

    Task<> equipEffect;
};

}  // namespace mm
