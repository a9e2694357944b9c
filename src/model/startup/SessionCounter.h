#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace mm {

// Counts the launch as a session if the player has been away and now stays a while. Then, either way, it
// removes its object.
class SessionCounter final : public Component {
public:
    // Seconds to stay, and seconds to have been away.
    int minEngageDuration = 10;
    int duration = 1800;

    // Raised with the new session's number.
    Event<int> OnSessionRecorded;

private:
    void OnStart() override;
    Task<> RecordSession();
};

}  // namespace mm
