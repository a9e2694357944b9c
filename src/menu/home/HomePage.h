#pragma once

#include "engine/ui/Label.h"
#include "menu/frame/BasePage.h"
#include "menu/home/IslandHero.h"
#include "menu/home/MainMenuMap.h"

namespace mm {

// The page over the chapter map. It names the island in view and starts that chapter.
class HomePage final : public BasePage, public IThemeGraphicChange {
public:
    Ref<MainMenuMap> mainMenuMap;
    Ref<IslandHero> hero;
    Ref<Label> chapterText;
    Ref<Label> chapterName;
    // Raised with the island in view.
    Event<int> onIslandChanged;

    void SetActive(bool isOpen) override;
    void Preset() override;
    void ChangeThemeGraphic(int index) override;

    void OnClick_PlayButton();
    void OnClick_DailyReward();

private:
    void OnCreate() override;

    // The chapter that Play starts.
    int currentIndex = 0;
};

}  // namespace mm
