#pragma once

#include <map>

#include "menu/frame/BasePage.h"
#include "menu/heroes/HeroPageInfo.h"
#include "menu/heroes/HeroPageItem.h"

namespace mm {

// The page on which heroes are unlocked, raised and chosen. The choice takes hold when the page is left.
class HeroPage final : public BasePage, public IHeroPageItemHandle {
public:
    Ref<HeroPageInfo> heroPageInfo;
    Ref<ExAnimatedLayout> heroLayout;
    Prefab<HeroPageItem> heroItem;
    Ref<SceneObject> loadingView;
    AudioCue unlockCue;

    void SetActive(bool isOpen) override;
    void OnReFocus() override;
    bool ShowTutorialIfNeed() override;

    void LoadInfo(HeroInfo& hero, bool isUse) override;
    void Selected(int heroId) override;

    // Unlocks the shown hero, or gives it its next star.
    Task<> OnClickUpgrade();

private:
    Task<> LoadGraphic();
    void GenerateDictionary(const std::vector<Ref<HeroInfo>>& heroes);
    void SetLoading(bool isLoading);
    void SetUse(int heroId);
    void CommitChoice();

    // By hero id. Empty until the first opening has loaded the heroes.
    std::map<int, Ref<HeroPageItem>> heroItems;
    bool needUpgradeHero = false;
};

BasePage& BuildHeroPage(SceneObject& root);

}  // namespace mm
