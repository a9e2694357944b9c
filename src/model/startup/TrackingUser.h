#pragma once

#include "model/save/UserData.h"

namespace mm {

// Produces the analytics user properties. The launch's one is Shared<TrackingUser>().
class TrackingUser final : public Object {
public:
    // Sends the device's properties, now or as soon as the tracker is ready.
    void Initialization();
    // Sends the properties that follow the player's progress.
    static void SetDynamicContent(const PlayerRecord& player, const InfoRecord& info);

private:
    void GenerateTrackingUser();
};

}  // namespace mm
