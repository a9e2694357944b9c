#pragma once

#include <span>

#include "battle/units/IUnitControllerInfo.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "model/hero/UnitInfo.h"
#include "model/stats/DictionaryStats.h"

namespace mm {

class UnitGraphic;
class UnitGUI;

// A fighter: its stats, its turn, its wounds and its death. It stands directly in the arena's space, and
// shows itself through the body and the health bar that it is bound to.
class UnitController : public Component, public IContactHandle, public IUnitControllerInfo {
public:
    static constexpr std::string_view kStunText = "<color=#ff621f>Stun!";
    static constexpr std::string_view kKillText = "<color=red>Kill Instant</color>";

    // Makes it a new unit, and activates it. Its stats are set next.
    void SetBaseInfo(Ref<UnitInfo> info, UnitGraphic& body, UnitGUI& bar, int team, int slot);
    // `strength` multiplies HP, Attack and Defense.
    virtual void SetBaseStats(std::span<const StatsAttribute> attributes, float strength, bool isWaveBoss);

    // Its turn. It is cancelled when the unit's death has played out, or when the unit is bound anew.
    Task<> Action();

    UnitGraphic& Graphic() const { return *graphic; }
    Ref<UnitInfo> CurrentInfo() const { return currentInfo; }
    // Another one at each binding.
    unsigned RuntimeId() const { return runtimeId; }
    float GetHealthPercent() const;
    // From the world into the arena's space.
    vec3 InvertPosition(vec3 world) const { return Node().Parent()->InverseTransformPoint(world); }

    // IContactHandle. Only the hero heals, and has conditional bonuses.
    UnitStats* FindStats(StatsType type) const override { return stats.Find(type); }
    UnitStats& IncreaseOrInitializationBaseStats(StatsType type, float amount) override;
    bool IsBoss() const override { return currentInfo && currentInfo->isBoss; }
    bool IsWaveBoss() const override { return currentIsWaveBoss; }
    void ApplyConditionStatsModifier(bool /*isWaveBoss*/) override {}
    void DenyConditionStatsModifier() override {}
    void TakeDamage(float damage, bool isCritical) override;
    float KillInstant() override;
    void AfterTakeDamage(bool isRevive) override;
    void Heal(float /*amount*/) override {}
    void SetKnockBack(int value, float stunRate, int stunCount) override;
    void Killer(int count) override { Count(StatsType::Kill_Count, count); }
    void ShowEffectText(std::string_view text) override;

    // IUnitControllerInfo.
    int TeamIndex() const override { return teamIndex; }
    int TeamPositionIndex() const override { return teamPositionIndex; }
    Ref<IContactHandle> GetHandle() override { return *this; }
    vec3 GetCPosition() const override { return Node().LocalPosition(); }
    void SetLocalPosition(vec3 position, bool resetGPosition) override;
    vec3 ConvertLocalPointToGraphicPoint(vec3 point) const override;
    void OnAttack() override { Count(StatsType::Attack_Count, 1); }
    void SetStun(int turns) override;
    void OnDie() override;

protected:
    // Spends the Revive stat.
    virtual void Revive();
    // Puts it on its feet, also in the middle of its death.
    void StandUp();
    bool HasFallen() const { return hasFallen; }

    // Made, at 0, when it is missing.
    UnitStats& Stats(StatsType type) { return IncreaseOrInitializationBaseStats(type, 0); }
    void ShowHealth();
    void ShowDefence();
    void ShowEffect(EffectType type);

    DictionaryStats<UnitStats> stats;

private:
    void Count(StatsType counter, int amount);
    void Flash();

    Ref<UnitInfo> currentInfo;
    Ref<UnitGraphic> graphic;
    Ref<UnitGUI> graphicUI;
    int teamIndex = 0;
    int teamPositionIndex = 0;
    unsigned runtimeId = 0;
    bool currentIsWaveBoss = false;
    bool hasFallen = false;
    int stunTurn = 0;
    Task<> turn;
    Tween hitTween;
};

// Units in an order that matters, each at most once.
using Units = std::vector<Ref<UnitController>>;

}  // namespace mm
