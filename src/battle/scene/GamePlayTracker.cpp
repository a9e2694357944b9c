/*
 * Turns the start and the end of a chapter into tracking events. _StartGame stores the chapter,
 * the time and the ad count in a shared Run, and the three endings go through End, which compares
 * the present with that record. A start must therefore come before its ending, or the level,
 * duration and ad flag would come from an older or empty run.
 */
#include "battle/scene/GamePlayTracker.h"

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "model/save/UserData.h"
#include "toolkit/tracker/TrackerEvents.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm::GamePlayTracker {
namespace {

using Track = Feature_LEVEL_TRACK;

struct Run {
    int currentChapter = 0;
    double timeStart = 0;
    int adsCount = 0;
};

Track Step(int currentWave, Track::ACTION_TYPE type, Track::ACTION_NAME name) {
    return {.step = std::to_string(currentWave),
            .action_type = type,
            .action_name = name,
            .level = std::to_string(CurrentChapter()),
            .mode = "normal"};
}

void End(int currentWave, int adsCount, Track::ACTION_NAME name, Track::RESULT result,
         std::string loseReason = {}) {
    const Run& run = Shared<Run>();
    Track track = Step(currentWave, Track::ACTION_TYPE::_end, name);
    track.result = result;
    track.lose_reason = std::move(loseReason);
    track.duration = fmt::format("{:.2f}", Time::Now() - run.timeStart);
    // Only the difference counts: a run begun at 7 ads and ended at 7 reports _0, and one ended at
    // 8 reports _1.
    track.is_view_ads = adsCount == run.adsCount ? Track::IS_VIEW_ADS::_0 : Track::IS_VIEW_ADS::_1;
    track.is_use_booster = Track::IS_USE_BOOSTER::_0;
    TrackerManager::LogEvent(track);
}

}  // namespace

int AdsWatched() {
    const InfoRecord& info = Shared<InfoData>().Value();
    // Added as doubles, so that two large counts cannot overflow an integer sum.
    return ToInt(static_cast<double>(info.fullAdsCount) + info.fullRewardCount);
}

int CurrentChapter() {
    return Shared<Run>().currentChapter;
}

void _StartGame(int chapter, int currentWave, int adsCount) {
    // The run is stored before Step is called, as Step reads the chapter from it.
    Shared<Run>() = {chapter, Time::Now(), adsCount};
    TrackerManager::LogEvent(Step(currentWave, Track::ACTION_TYPE::_start, Track::ACTION_NAME::_start));
}

void _WinGame(int currentWave, int adsCount) {
    End(currentWave, adsCount, Track::ACTION_NAME::_end, Track::RESULT::_win);
}

void _LoseGame(int currentWave, std::string loseReason, int adsCount) {
    End(currentWave, adsCount, Track::ACTION_NAME::_end, Track::RESULT::_lose, std::move(loseReason));
}

void _SurrenderGame(int currentWave, int adsCount) {
    // A surrender counts as a loss, told apart by its action name and sent without a reason.
    End(currentWave, adsCount, Track::ACTION_NAME::_surrender, Track::RESULT::_lose);
}

}  // namespace mm::GamePlayTracker
