#pragma once

#include <memory>
#include <vector>

#include "model/stats/UnitStats.h"

namespace mm {

// A unit's stats by type, in the order in which they were made. A stat stays where it is until it is removed.
template <std::derived_from<BaseUnitStats> T>
class DictionaryStats {
public:
    struct Entry {
        StatsType type;
        std::unique_ptr<T> stats;
    };

    // Null when the unit lacks the stat.
    T* Find(StatsType type) const {
        for (const Entry& entry : entries)
            if (entry.type == type) return entry.stats.get();
        return nullptr;
    }
    // 0 when the unit lacks the stat.
    float GetStatsValue(StatsType type) const {
        const T* stats = Find(type);
        return stats ? stats->Value() : 0;
    }

    // Adds to the stat's base, making the stat first when there is none.
    T& IncreaseOrInitializationBaseStats(StatsType type, float amount) {
        T* stats = Find(type);
        if (!stats) stats = &Emplace<T>(type);
        stats->AddBaseValue(amount);
        return *stats;
    }
    // Makes a stat of a derived class, in place of any that there was.
    template <std::derived_from<T> Derived, class... Args>
    Derived& Emplace(StatsType type, Args&&... args) {
        Remove(type);
        entries.push_back({type, std::make_unique<Derived>(std::forward<Args>(args)...)});
        return static_cast<Derived&>(*entries.back().stats);
    }
    void Remove(StatsType type) {
        std::erase_if(entries, [type](const Entry& entry) { return entry.type == type; });
    }
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace mm
