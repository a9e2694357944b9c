/*
 * Waits for the verified save, measures the absence, then waits out the minimum stay before it
 * counts the session and raises the event with the raised number.
 */
#include "model/startup/SessionCounter.h"

#include "engine/scene/World.h"
#include "model/save/UserData.h"
#include "toolkit/time/Clock.h"

namespace mm {

void SessionCounter::OnStart() {
    KeepAcrossScenes(Node());
    RecordSession().Detach();
}

Task<> SessionCounter::RecordSession() {
    InfoData& info = Shared<InfoData>();
    co_await Until([&info] { return info.IsExits(); });
    // Measured before the stay, because a save during those seconds would renew lastActiveTime and
    // hide the absence.
    const double secondsAway = Clock::UtcNow() - DateTimeUtilities::ToTime(info.Value().lastActiveTime);

    co_await RealSeconds(minEngageDuration);
    if (secondsAway >= duration) OnSessionRecorded.Raise(++info.Value().session);
    Node().Destroy();
}

}  // namespace mm
