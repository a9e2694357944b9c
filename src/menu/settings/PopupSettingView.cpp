/*
 * Serves the settings popup: it shows the engine's version, quits the game and counts taps on the
 * version.
 */
#include "menu/settings/PopupSettingView.h"

#include "devtools/unlock/BecomeDeveloperGUI.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"

namespace mm {
namespace {

constexpr int kKnockTaps = 10;
constexpr double kQuickTapSeconds = 1;

}  // namespace

void PopupSettingView::OnActive() {
    RoutemarkUICanvas::OnActive();
    version->SetText("VERSION " + std::string(Engine::Version()));
}

void PopupSettingView::OnClickQuitGame() {
    Engine::Current().Quit();
}

void PopupSettingView::OnClickEditor() {
    // A pause of a second or more restarts the count at 1. Testing for exactly 10 keeps an
    // eleventh quick tap from asking again.
    countTap = Time::Now() - timeTap < kQuickTapSeconds ? countTap + 1 : 1;
    timeTap = Time::Now();
    if (countTap == kKnockTaps) BecomeDeveloperGUI::AttachDebug(Node());
}

}  // namespace mm
