/*
 * Shows the hero with the worn gear, its stats and the set's effect, and plays what happens when a
 * piece is put on. A change of the worn gear reloads the slots, the stats and the effect together.
 * AwaitEquipEffect waits, flashes the slot of the new piece and then sends up the changed stats
 * one by one, losses before gains.
 */
#include "menu/inventory/HeroInInventory.h"

#include "engine/core/Shared.h"
#include "model/hero/Hero.h"
#include "model/stats/RPGDescription.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

// Time for the popup to get out of the way.
constexpr float kEquipEffectDelay = 0.2f;
// Relative to spawnNumber's node; ShowNumbers turns them into world positions.
constexpr vec3 kGainStart{0, -260, 0}, kLossStart{0, 30, 0};

// These types sound like cloth when put on, and the rest use the metal cue.
bool IsFabric(GearType type) {
    return type == GearType::Gloves || type == GearType::Helmet || type == GearType::Boots;
}

bool IsLoss(GearPropertiesChange change) {
    return change.valueChange < 0;
}

// The sign is passed apart from the amount, hence the absolute value. A change of -0.05 in a
// percent stat is written as -5 with its unit.
std::string ChangeText(GearPropertiesChange change) {
    const std::string_view unit = RPGDescription::StatsText(change.type);
    // The stats that are told in percent are kept as fractions.
    const float amount = std::abs(change.valueChange) * (unit.starts_with('%') ? 100.0f : 1.0f);
    const IntegerText::Characters words(amount, IsLoss(change) ? "-" : "+", unit,
                                        IntegerText::kDefaultPrecision);
    return fmt::format("{}{}", RPGDescription::StatsSprite(change.type), words.View());
}

}  // namespace

void HeroInInventory::CreateHero() {
    heroGraphic->CreateHero(Shared<Hero>().Info());
}

void HeroInInventory::SetUpCurrentGear() {
    // The slots must stand in the order of GearType, as a slot's place is its type. The labels in
    // UpdateStats follow StatsType in the same way.
    for (int type = 0; const auto& slot : heroEquipmentSlots)
        slot->Load(Shared<PlayerGear>().GetCurrentGearInfo(static_cast<GearType>(type++)));
    UpdateStats();
    UpdateEffect();
}

void HeroInInventory::UpdateStats() {
    for (int stat = 0; const auto& label : statValues)
        IntegerText::SetText(*label, Shared<Hero>().GetHeroStats(static_cast<StatsType>(stat++)));
}

void HeroInInventory::UpdateEffect() {
    const Ref<GearSet> set = Shared<PlayerGear>().EffectInfo();
    // Without a set in effect, the icon is given an empty sprite and the text says so.
    iconEffect->overrideSprite = set ? set->icon : Sprite();
    textEffect->SetText(set ? set->effectText : "Set not equipped.");
}

void HeroInInventory::OnEnable() {
    Listen(Shared<PlayerGear>().setUpCurrentGearEvent.OnEventRaised, *this,
           &HeroInInventory::SetUpCurrentGear);
    Listen(Shared<InventoryChannels>().equipEvent.OnEventRaised, *this, &HeroInInventory::EquipEvent);
    // The page does not open with an earlier flash still on.
    flashEffect->Node().SetActive(false);
}

Task<> HeroInInventory::AwaitEquipEffect(EquipGearData data) {
    co_await Seconds(kEquipEffectDelay);
    // Compared after the wait, with what the slots hold by then, so a piece replaced in the
    // meantime does not flash.
    for (const auto& slot : heroEquipmentSlots)
        if (slot->Info() == data.gearInfo) Flash(*slot);
    co_await ShowGearEffect(std::move(data.propertiesChanges));
}

void HeroInInventory::Flash(const InventoryItemSlot& slot) {
    // Switched off and on again, so that a flash still showing starts over. The slot must hold a
    // piece, since its rarity picks the frame and its type the sound.
    flashEffect->Node().SetPosition(slot.Node().Position()).SetActive(false);
    flashEffect->SetFrame(static_cast<int>(slot.Info()->rarity));
    flashEffect->Node().SetActive(true);
    (IsFabric(slot.Info()->data->type) ? equipGearFabricCue : equipGearMetalCue).PlayAudioCue();
}

Task<> HeroInInventory::ShowGearEffect(std::vector<GearPropertiesChange> changes) {
    std::vector<GearPropertiesChange> losses, gains;
    // Both lists keep the order of the changes, and a change of 0 falls among the gains.
    std::ranges::partition_copy(changes, std::back_inserter(losses), std::back_inserter(gains), IsLoss);
    co_await ShowNumbers(losses);
    // The pause parts losses from gains, so without losses the gains start at once.
    if (!losses.empty()) co_await Seconds(delayBetweenEffect);
    co_await ShowNumbers(gains);
}

// Takes its list by value, as the coroutine then keeps its own copy across the waits.
Task<> HeroInInventory::ShowNumbers(std::vector<GearPropertiesChange> changes) {
    for (const GearPropertiesChange change : changes) {
        const bool isLoss = IsLoss(change);
        const vec3 start = spawnNumber->Node().TransformPoint(isLoss ? kLossStart : kGainStart);
        spawnNumber->Show(start, ChangeText(change), isLoss ? downgradeDamageNumber : upgradeDamageNumber)
            .SetInlineSprites(theme::InlineSprites(theme::InlineIcons::Stats));
        // Waits after the last number too, so delayBetweenEffect comes on top of this delay.
        co_await Seconds(delayOnceEffect);
    }
}

}  // namespace mm
