#pragma once

#include "battle/cards/CardEconomicController.h"
#include "battle/units/UnitController.h"
#include "model/gear/GearEffect.h"

namespace mm {

class RPGMapGraphicMove;

// The hero. Its stats come from the hero model and its gear, and grow by the cards bought between waves.
class PlayerController final : public UnitController, public ISelectCardModifier, public IEffectHandle {
public:
    // The shots that it has earned for the next ball drop, and those with which it starts each wave.
    int currentBall = 0;
    int baseBall = 0;
    // The card view has closed.
    Event<> continueGame;

    // The start of a chapter. The hero's stats are its own, whatever it is handed.
    void SetBaseStats(std::span<const StatsAttribute> attributes, float strength, bool isWaveBoss) override;
    void SetCardPool(const CardPools& pools);
    void SetData();

    // Runs on the spot while the ground slides by for that long, or stops.
    void GraphicRun(RPGMapGraphicMove& ground, bool isRun, float seconds);
    // Equips the cards bought since the last wave, `delay` apart, then applies what acts before every wave.
    Task<> StartWave(float delay);
    void EnemyDie() { ++currentBall; }
    void OpenCardView(int score, int wave);
    void ReviveByAds();

    // IContactHandle.
    void ApplyConditionStatsModifier(bool isWaveBoss) override;
    void DenyConditionStatsModifier() override;
    void Heal(float amount) override;

    // ISelectCardModifier.
    void ApplyCard(CardModifier& card) override { applyCardHandle.push_back(card); }
    void ContinueGame() override { continueGame.Raise(); }
    SelectCardInfo GetSelectCardInfo() const override;

    // IEffectHandle.
    void ConditionChangeStats(const ConditionStatsModifier& modifier) override;
    BeforeRewardProperties& GetBeforeRewardStats() override { return beforeRewardProperties; }

private:
    void OnEnable() override;
    void Revive() override;

    void ChangeStats(const StatsModifier& modifier) { Execute(modifier, modifier.effectType); }
    void WaveChangeStats(const StatsModifier& modifier);
    void Execute(const StatsModifier& modifier, EffectType visual);
    void UpdateEffect(StatsType changed, std::string_view text, EffectType visual);
    bool IsConditionMet(const ConditionStatsModifier& modifier, bool isWaveBoss);

    int currentWave = 0;
    CardPools cards;
    CardSet applyCardHandle;
    std::vector<const StatsModifier*> modifiersOnStartWave;
    std::vector<const ConditionStatsModifier*> conditionStatsModifiers;
    BeforeRewardProperties beforeRewardProperties;
};

}  // namespace mm
