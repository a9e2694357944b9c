#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/stats/StatsModifier.h"

namespace mm {

// The bits of one entry of RPGData::UpgradeData.
enum UpgradeFlags : std::uint8_t { kUpgradeHP = 1, kUpgradeAttack = 2, kUpgradeDefence = 4, kUpgradeAll = 7 };

// The three purchases that one player level opens. Costs are coins.
struct UpgradeInfo {
    float hpValue = 0;
    int hpCost = 0;
    float attackValue = 0;
    int attackCost = 0;
    float defenceValue = 0;
    int defenceCost = 0;
};

// The table of stat upgrades, and their way into the hero's stats. The launch's one is Shared<UpgradeData>().
struct UpgradeData {
    // Row i belongs to player level i + 1.
    std::vector<UpgradeInfo> upgradeInfos;

    // Makes the hero's upgrades exactly those that are flagged. Flags beyond the table count for nothing.
    void Load(std::span<const std::uint8_t> bought) const;
    // For an upgrade that was just bought.
    void AddStatsValue(StatsType type, float value) const;
};

}  // namespace mm
