/*
 * Keeps the chapter's texts, the hero and the beads in step with the island in view, and starts
 * the chosen chapter. ChangeThemeGraphic does the work, called by the map as a drag ends and by
 * SetActive on opening.
 */
#include "menu/home/HomePage.h"

#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/chapter/ChapterDatabase.h"
#include "model/dots/DotNotificationManager.h"
#include "model/save/UserData.h"
#include "toolkit/text/IntegerText.h"

namespace mm {

void HomePage::OnCreate() {
    mainMenuMap->themeGraphicChange = *this;
    currentIndex = Shared<ChapterDatabase>().CurrentIndex();
}

void HomePage::SetActive(bool isOpen) {
    if (!isOpen) return;
    // Reopening returns to the chapter that Play starts, even if the last island was in view
    // before.
    ChangeThemeGraphic(currentIndex);
    mainMenuMap->OpenThemeGraphic(currentIndex);
}

void HomePage::Preset() {
    if (Shared<PlayerData>().Value().dailyReward.CanReward())
        Shared<DotNotificationManager>().Show(DotNotificationType::DailyReward);
}

void HomePage::ChangeThemeGraphic(int index) {
    const auto& chapters = Shared<ChapterDatabase>();
    const bool isComingSoon = index >= chapters.TotalThemes();
    // The island past the last theme has no chapter, so Play and the hero stay with the one chosen
    // before.
    if (!isComingSoon) currentIndex = index;
    // Indices start at 0 and the shown numbers at 1.
    IntegerText::SetText(*chapterText, index + 1, "Chapter ");
    chapterName->SetText(isComingSoon ? "" : chapters.Theme(index).themeName);
    hero->StandOn(mainMenuMap->Island(currentIndex));
    onIslandChanged.Raise(index);
}

void HomePage::OnClick_PlayButton() {
    GameCommand::Release<MainMenuElement>().Build();
    GameCommand::Add<GamePlayElement>()
        .ActiveData({.chapterIndex = currentIndex, .loading = GameCommand::ShowProgress()})
        .Build();
}

void HomePage::OnClick_DailyReward() {
    GameCommand::Add<PopupDailyRewardElement>().Build();
}

}  // namespace mm
