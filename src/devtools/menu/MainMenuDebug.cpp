/*
 * Draws two rows in the main menu's panel, each a text field whose button passes the typed text to
 * a handler. Text that does not parse as an integer is ignored. One handler sends a gem reward
 * through the economy channel; the other writes the chapter to the player's data before it reloads
 * the menu.
 */
#include "devtools/menu/MainMenuDebug.h"

#include "engine/core/ParseNumber.h"
#include "engine/core/Shared.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/economy/EconomicEventChannel.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

constexpr float kHeight = 300;
// Below the close button, which ends at 100. The rows start here and at 210 and end at 275, within
// the height of 300.
constexpr float kFirstRow = 130;
constexpr float kReloadDelay = 0.15f;

// No method of the panel, which goes with the old menu.
Task<> ReloadMainMenu() {
    GameCommand::Release<MainMenuElement>().Build();
    const Ref<ProgressLoading> overlay = GameCommand::ShowProgress();
    co_await Seconds(kReloadDelay);
    GameCommand::Load<MainMenuElement>().ActiveData(overlay).Build();
}

void AddGem(const std::string& typed) {
    if (const auto amount = ParseNumber<int>(typed))
        Shared<EconomicEventChannel>().OpenPopupReward("debug", RewardType::None, {{ItemType::Gem, *amount}});
}

void UnlockChapter(const std::string& typed) {
    const auto chapter = ParseNumber<int>(typed);
    if (!chapter) return;
    // Typing -3 gives chapter 0.
    Shared<PlayerData>().GetRPG().ChapterIndex = std::max(*chapter, 0);
    ReloadMainMenu().Detach();
}

}  // namespace

MainMenuDebug::MainMenuDebug()
    : SceneDebug(kHeight), gemSet{"Add Gem", AddGem}, unlockChapterSet{"Chapter", UnlockChapter} {}

void MainMenuDebug::DrawGUI(Gui& gui, GuiRect content) {
    SceneDebug::DrawGUI(gui, content);
    float y = kFirstRow;
    gemSet.OnGUI(gui, y);
    unlockChapterSet.OnGUI(gui, y);
}

}  // namespace mm
