/*
 * Turns stat changes into what the hero has and shows. Plain changes come through the shared
 * StatsChannels and act at once, wave changes wait in a list for StartWave, and conditional ones
 * are either kept for ApplyConditionStatsModifier or handed to a counter stat. Plain and wave
 * changes both end in Execute, which alters the stat and then refreshes the bar, the text and the
 * effect. The lists hold bare pointers and know a modifier by its address, so it must stay in
 * place until it is unequipped or its list is cleared.
 */
#include "battle/units/PlayerController.h"

#include <ranges>

#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/bodies/AnimationBehaviours.h"
#include "battle/bodies/UnitGraphic.h"
#include "engine/core/Shared.h"
#include "model/gear/PlayerGear.h"
#include "model/hero/Hero.h"
#include "model/stats/ConditionUnitStats.h"
#include "model/stats/StatsChannels.h"

namespace mm {

void PlayerController::OnEnable() {
    StatsChannels& channels = Shared<StatsChannels>();
    Listen(channels.changeStatsEvent.OnEventRaised, *this, &PlayerController::ChangeStats);
    Listen(channels.waveChangeStatsEvent.OnEventRaised, *this, &PlayerController::WaveChangeStats);
    Listen(channels.conditionStatsModifier.OnEventRaised, *this, &PlayerController::ConditionChangeStats);
}

// The list is emptied before the gear is applied, so that conditions registered through
// ConditionChangeStats during that call are kept. The bar is drawn last, from the finished stats.
void PlayerController::SetBaseStats(std::span<const StatsAttribute>, float, bool) {
    conditionStatsModifiers.clear();
    beforeRewardProperties = Shared<Hero>().SetGamePlayStats(stats);
    Shared<PlayerGear>().ApplyEffect(*this);
    ShowHealth();
    ShowDefence();
}

void PlayerController::SetCardPool(const CardPools& pools) {
    cards = pools;
    for (const CardPool& pool : cards)
        for (const auto& card : pool.cards)
            card->ResetRuntimeLevel();
}

void PlayerController::SetData() {
    currentWave = 0;
    modifiersOnStartWave.clear();
    applyCardHandle.clear();
    Shared<CardEconomicController>().SetBall(0);
}

void PlayerController::GraphicRun(RPGMapGraphicMove& ground, bool isRun, float seconds) {
    ground.Move(seconds);
    Graphic().behaviours->SetRunAnimation(isRun);
}

Task<> PlayerController::StartWave(float delay) {
    // The member is emptied before the first wait, so a card added during the delays joins the
    // next wave's batch and cannot disturb this loop.
    for (const auto& card : std::exchange(applyCardHandle, {})) {
        card->Equip();
        co_await Seconds(delay);
    }
    // In the first wave currentWave is still 0 and no visual effect is shown; from the second on
    // each modifier shows its own. The count therefore goes up only after the loop.
    for (const StatsModifier* modifier : modifiersOnStartWave)
        Execute(*modifier, currentWave == 0 ? EffectType::None : modifier->effectType);
    ++currentWave;
}

void PlayerController::OpenCardView(int score, int wave) {
    Shared<CardEconomicController>().OpenCardView(cards, *this, score, wave);
}

// Unlike Revive, this leaves the Revive stat unspent.
void PlayerController::ReviveByAds() {
    StandUp();
    UnitStats& health = Stats(StatsType::HP);
    health.IncreaseCurrentValueMax(health.MaxValue());
    UpdateEffect(StatsType::HP, {}, EffectType::Heal);
}

void PlayerController::ApplyConditionStatsModifier(bool isWaveBoss) {
    // Runs from the newest to the oldest. Each condition is tested just before its own modifier
    // acts, so a change made here can decide a later test.
    for (const ConditionStatsModifier* modifier : conditionStatsModifiers | std::views::reverse)
        if (IsConditionMet(*modifier, isWaveBoss)) Stats(modifier->statsType).Execute(*modifier);
}

bool PlayerController::IsConditionMet(const ConditionStatsModifier& modifier, bool isWaveBoss) {
    // On a boss wave a BossWave modifier needs no comparison. Otherwise the watched stat is
    // measured, and made at 0 first if it is missing.
    if (isWaveBoss && modifier.conditionApply == ConditionApply::BossWave) return true;
    const UnitStats& watched = Stats(modifier.conditionStats);
    const float threshold = ConditionUnitStats::GetConditionValue(modifier.conditionModifierType, watched,
                                                                  modifier.conditionValue);
    return ConditionUnitStats::IsConditionMatch(modifier.conditionType, threshold, watched.Value());
}

void PlayerController::DenyConditionStatsModifier() {
    // FindStats makes nothing, so undoing a modifier whose stat was never needed adds no stat.
    for (const ConditionStatsModifier* modifier : conditionStatsModifiers)
        if (UnitStats* changed = FindStats(modifier->statsType)) changed->ResetTemp();
}

void PlayerController::Heal(float amount) {
    Stats(StatsType::HP).IncreaseCurrentValueMax(amount);
    // The stat gets the exact amount and the text a rounded one: 12.4 is added as 12.4 and shown
    // as +12.
    UpdateEffect(StatsType::HP, fmt::format("<color=#15ff00>+{0}", RoundToInt(amount)), EffectType::Heal);
}

SelectCardInfo PlayerController::GetSelectCardInfo() const {
    return {.wave = currentWave, .hpAmount = GetHealthPercent()};
}

void PlayerController::ConditionChangeStats(const ConditionStatsModifier& modifier) {
    if (modifier.conditionApply != ConditionApply::StraightWay) {
        if (modifier.isUnEquip)
            std::erase(conditionStatsModifiers, &modifier);
        else
            conditionStatsModifiers.push_back(&modifier);
        return;
    }
    // The reference cast below throws std::bad_cast for a plain stat, so a missing counter is made
    // here as a ConditionUnitStats before anything else can ask for it by type.
    if (!FindStats(modifier.conditionStats))
        stats.Emplace<ConditionUnitStats>(modifier.conditionStats, Shared<StatsChannels>().changeStatsEvent);
    auto& counter = dynamic_cast<ConditionUnitStats&>(Stats(modifier.conditionStats));
    if (modifier.isUnEquip)
        counter.Deny(modifier);
    else
        counter.Apply(modifier);
}

void PlayerController::Revive() {
    UnitController::Revive();
    ShowEffect(EffectType::Heal);
}

void PlayerController::WaveChangeStats(const StatsModifier& modifier) {
    if (modifier.isUnEquip) {
        std::erase(modifiersOnStartWave, &modifier);
        return;
    }
    // A modifier raised twice is listed once, so it acts once per wave.
    if (std::ranges::count(modifiersOnStartWave, &modifier) == 0) modifiersOnStartWave.push_back(&modifier);
    // A text that still waits for its number is shown a moment later, when the modifier is applied.
    const bool isWhole = modifier.statsEffectText.find('{') == std::string::npos;
    UpdateEffect(modifier.statsType, isWhole ? modifier.statsEffectText : "", EffectType::None);
}

void PlayerController::Execute(const StatsModifier& modifier, EffectType visual) {
    // A heal earned by its last kill does not raise a hero that has died making it.
    if (HasFallen() && modifier.statsType == StatsType::HP) return;
    UnitStats& changed = Stats(modifier.statsType);
    changed.Execute(modifier);
    UpdateEffect(modifier.statsType, modifier.GetBuffText(changed.GetValueAdd(modifier)), visual);
}

void PlayerController::UpdateEffect(StatsType changed, std::string_view text, EffectType visual) {
    if (changed == StatsType::Defense) ShowDefence();
    if (changed == StatsType::HP) ShowHealth();
    if (!text.empty()) ShowEffectText(text);
    ShowEffect(visual);
}

}  // namespace mm
