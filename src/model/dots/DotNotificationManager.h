#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace mm {

// What waits for the player behind a red dot. The numbers are stored.
enum class DotNotificationType { Nothing, Upgrades, Gear, MergeGear, DailyReward, Hero };

struct DotData {
    DotNotificationType type = DotNotificationType::Nothing;
    int value = 0;
};

// The kinds of red dot that are on. The launch's one is Shared<DotNotificationManager>().
class DotNotificationManager {
public:
    static constexpr const char* k_PrefPath = "user.dot_notification";

    // Raised with a kind and whether it is on now. Badges listen while they are enabled.
    Event<DotNotificationType, bool> OnChanged;

    // Reads the stored list; one that does not parse starts empty.
    void Initialization();
    void Save() const;

    void Show(DotNotificationType type, int value = 0);
    void Hide(DotNotificationType type);
    // None while the kind is off.
    std::optional<DotData> GetData(DotNotificationType type) const;

private:
    std::vector<DotData> dotData;
};

}  // namespace mm
