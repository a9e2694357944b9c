#pragma once

#include <array>

#include "flow/views/RoutemarkUICanvas.h"
#include "menu/frame/BasePage.h"

namespace mm {

// The main menu: five pages, of which one is open. It appears from behind the progress overlay, and greets
// the player with the first tutorial that is due, or else with the rate popup if that is.
class MainMenuView final : public RoutemarkUICanvasWithAnimation {
public:
    std::array<Ref<BasePage>, kPageCount> pages;

    void OpenPage(int page);
    void OnClickPopupSetting();

    void OnActiveWithData(const std::any& payload) override;
    void OnReFocus() override;
    void OnKeyBack() override {}

private:
    void OnShow() override { OpenPage(kHomePage); }
    void OnHide() override { OnHideCompleted(); }

    BasePage& Page(int page) const { return *pages.at(static_cast<size_t>(page)); }
    void ShowAnimation();
    void ShowTutorialIfNeed();
    void ShowPopup();

    int currentPage = -1;
    bool isShowTutorial = false;
};

}  // namespace mm
