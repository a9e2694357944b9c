/*
 * Keeps the battle's speed in currentTimeScale and applies it to the engine between StartRPG and
 * EndRPG. The window of double speed lives in the save, so it carries over from battle to battle.
 */
#include "battle/speed/RPGTimeScale.h"

#include "devtools/environment/Environment.h"
#include "engine/core/Time.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/save/UserData.h"
#include "toolkit/time/Clock.h"

namespace mm {
namespace {

TimeScaleData& SavedWindow() {
    return Shared<PlayerData>().GetRPG().TimeScale;
}

}  // namespace

void RPGTimeScale::SetUp(Ref<IGetPauseInfo> battle) {
    pauseInfo = battle;
    isRPGGame = false;

    TimeScaleData& window = SavedWindow();
    const bool isOpen = Clock::UtcStamp() < window.activeTime;
    const double remaining = isOpen ? DateTimeUtilities::ToTime(window.activeTime) - Clock::UtcNow() : 0;
    // The shorter of the two limits holds: with 600 seconds of countdown but 200 until the
    // window's end, 200 remain. A closed window gives 0.
    window.countdown = std::max(0.0f, std::min(static_cast<float>(remaining), window.countdown));
    currentTimeScale = window.countdown > 0 ? maxTimeScale : defaultTimeScale;
}

void RPGTimeScale::Update() {
    float& countdown = SavedWindow().countdown;
    // A spent window returns here, so the reset below runs once, in the frame that crosses zero.
    if (countdown <= 0) return;
    countdown -= Time::RealDelta();
    if (countdown > 0) return;

    currentTimeScale = defaultTimeScale;
    // Setting the scale during a pause would start time again, so the new speed waits in the cache
    // for ResumeGame.
    if (Time::Scale() == 0)
        timeScaleCache = defaultTimeScale;
    else
        Time::SetScale(defaultTimeScale);
}

void RPGTimeScale::StartRPG() {
    isRPGGame = true;
    Time::SetScale(currentTimeScale * Environment::RPGSpeed());
}

void RPGTimeScale::EndRPG() {
    isRPGGame = false;
    Time::SetScale(defaultTimeScale);
}

void RPGTimeScale::OnClickX2Button() {
    // A click replaces the window and does not add to it.
    SavedWindow() = {.activeTime = DateTimeUtilities::ToLong(Clock::UtcNow().AddSeconds(kWindowSeconds)),
                     .countdown = kWindowSeconds};
    currentTimeScale = maxTimeScale;
    if (isRPGGame) StartRPG();
}

bool RPGTimeScale::IsFree() const {
    return SavedWindow().activeTime == 0;
}

float RPGTimeScale::CurrentCountDown() const {
    return SavedWindow().countdown;
}

void RPGTimeScale::PauseGame() {
    GameCommand::Add<PopupPauseElement>().ActiveData(pauseInfo).Build();
    timeScaleCache = Time::Scale();
    Time::SetScale(0);
}

void RPGTimeScale::ResumeGame() {
    Time::SetScale(timeScaleCache);
}

}  // namespace mm
