/*
 * Opens the menu's pages and decides what greets the player. OnActiveWithData readies the pages
 * behind the loading overlay with the canvas switched off; when loading reports completion,
 * ShowAnimation tries the tutorials, shows the canvas and marks the game as started. The rate
 * popup is considered then and again at each return of focus.
 */
#include "menu/frame/MainMenuView.h"

#include "devtools/DebugUtility.h"
#include "devtools/menu/MainMenuDebug.h"
#include "engine/ui/Canvas.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "model/save/UserData.h"
#include "model/startup/GameManager.h"
#include "toolkit/audio/BackgroundMusic.h"

namespace mm {
namespace {

// A player who gave more stars than this is not asked again.
constexpr int kHighestPoorRating = 3;

}  // namespace

void MainMenuView::OpenPage(int page) {
    if (page == currentPage) return;
    for (int index = kPageCount - 1; index >= 0; --index) {
        const bool isOpen = index == page;
        Page(index).Node().SetActive(isOpen);
        Page(index).SetActive(isOpen);
        // The first call finds currentPage at -1, so home comes in from the right.
        if (isOpen) Page(index).MoveAnimation(currentPage < page);
    }
    currentPage = page;
}

void MainMenuView::OnClickPopupSetting() {
    GameCommand::Add<PopupSettingElement>().Build();
}

void MainMenuView::OnActiveWithData(const std::any& payload) {
    const auto loading = Convert<MainMenuElement>(payload);
    Shared<BackgroundMusic>().Play(BackgroundMusic::kMenu);
    GetCanvas().SetEnabled(false);
    loading->UpdateProgress(1);
    loading->OnCompleted(Bind(*this, &MainMenuView::ShowAnimation));
    for (const auto& page : pages)
        page->Preset();
    DebugUtility::AttachDebug<MainMenuDebug>(*this);
}

void MainMenuView::OnReFocus() {
    ShowPopup();
    Page(currentPage).OnReFocus();
}

void MainMenuView::ShowAnimation() {
    ShowTutorialIfNeed();
    GetCanvas().SetEnabled(true);
    GameManager::SetStartGame(true);
}

void MainMenuView::ShowTutorialIfNeed() {
    // The chain stops at the first tutorial that starts, so at most one does: upgrade, then gear,
    // then heroes.
    isShowTutorial = Page(kUpgradePage).ShowTutorialIfNeed() || Page(kInventoryPage).ShowTutorialIfNeed() ||
                     Page(kHeroPage).ShowTutorialIfNeed();
    ShowPopup();
}

void MainMenuView::ShowPopup() {
    InfoRecord& info = Shared<InfoData>().Value();
    // After a tutorial the flag is left as it is. Otherwise it is used up here, even if a rating
    // above 3 means no popup.
    if (isShowTutorial || !std::exchange(info.needShowPopupRate, false)) return;
    if (info.rateCount <= kHighestPoorRating) GameCommand::Add<PopupRateElement>().Build();
}

}  // namespace mm
