/*
 * Ties a roster of hero cells to a panel that shows one hero. Opening the page loads the heroes
 * the first time and refreshes their cells after that. Choosing a hero merely marks its cell, and
 * closing the page passes the marked one to Shared<Hero>() through CommitChoice. An upgrade is
 * applied at once and brought to both the panel and the cell.
 */
#include "menu/heroes/HeroPage.h"

#include "flow/GameCommand.h"
#include "menu/frame/MainMenuToolbar.h"
#include "model/dots/DotNotificationManager.h"
#include "model/hero/Hero.h"
#include "model/identity/RPGIdentityDataUtility.h"
#include "model/save/UserData.h"
#include "widgets/toast/ToastManager.h"

namespace mm {

void HeroPage::SetActive(bool isOpen) {
    // The flag holds whether the page was open, so closing a page that is not open commits
    // nothing.
    const bool wasOpen = std::exchange(needUpgradeHero, isOpen);
    if (isOpen) {
        Shared<DotNotificationManager>().Hide(DotNotificationType::Hero);
        LoadGraphic().Detach();
    } else if (wasOpen) {
        CommitChoice();
    }
}

void HeroPage::OnReFocus() {
    // A locked hero's button leads to the daily reward, which may have given the pieces meanwhile.
    heroPageInfo->LoadInfo(heroPageInfo->ShownHero());
    for (const auto& [id, item] : heroItems)
        item->Refresh();
}

bool HeroPage::ShowTutorialIfNeed() {
    MainMenuToolbar* toolbar = MainMenuToolbar::Find();
    if (!toolbar || MainMenuToolbar::IsLocked(kHeroPage)) return false;
    // Tested last, so a missing toolbar or a locked tab does not use up the single showing.
    if (std::exchange(Shared<PlayerData>().Value().isShowTutorialHero, true)) return false;
    toolbar->FocusTab(kHeroPage)
        .SetDelay(TutorialBuilder::kShortDelay)
        .SetTextContent("Hero tab is opened, check it out!")
        .Build();
    return true;
}

void HeroPage::LoadInfo(HeroInfo& hero, bool isUse) {
    if (isUse) SetUse(hero.id);
    heroPageInfo->LoadInfo(hero);
}

void HeroPage::Selected(int heroId) {
    for (const auto& [id, item] : heroItems)
        item->Selected(id == heroId);
}

Task<> HeroPage::OnClickUpgrade() {
    HeroInfo& hero = heroPageInfo->ShownHero();
    const std::optional<int> pieceNeed = HeroProgress::Of(hero).pieceNeed;
    // A hero without a piece need is never sent to UpgradeHero, so no pieces are asked for; a
    // default result is judged instead.
    const auto result =
        pieceNeed ? Shared<PlayerData>().GetRPG().UpgradeHero(hero.id, *pieceNeed) : RPGData::HeroUpgrade();
    if (!result.upgraded)
        co_return ToastManager::Dynamic("You can't upgrade this hero", AudioType::NotEnough);

    // Lives until the coroutine ends, so it also spans the wait for the star animation.
    const InputBlocker blocker;
    Shared<Hero>().UpdateHeroInfo(hero, DataUtility::Inventory::Level(result.resultId));
    HeroPageItem& item = *heroItems.at(hero.id);
    // A new hero is loaded at once and its cell selected. An owned one must not go through
    // LoadInfo here, as that would set the new stars and stats and leave nothing to animate.
    if (result.isCreateNew) {
        Shared<InfoData>().NeedShowPopupRate();
        unlockCue.PlayAudioCue();
        heroPageInfo->LoadInfo(hero);
        item.ForceSelected();
    } else {
        co_await heroPageInfo->LoadInfoWithAnimation();
    }
    item.Refresh();
}

Task<> HeroPage::LoadGraphic() {
    using namespace RPGIdentityDataUtility;
    HeroInfo& current = Shared<Hero>().Info();
    heroPageInfo->LoadInfo(current);
    // The cells outlive the closing of the page, so only the first opening waits for the assets.
    if (heroItems.empty()) {
        SetLoading(true);
        GenerateDictionary(co_await LoadIdentityAssetsAsync<HeroInfo>(HeroLabel));
    }
    SetLoading(false);
    // Puts the mark back on the hero really in use, whatever was marked before.
    SetUse(current.id);
    for (const auto& [id, item] : heroItems) {
        item->Refresh();
        // Left unfolded, it would seem to be the hero that the panel shows.
        if (id != current.id) item->Selected(false);
    }
    heroLayout->Sort(false);
    heroLayout->ForceUpdate();
}

void HeroPage::GenerateDictionary(const std::vector<Ref<HeroInfo>>& heroes) {
    for (const Ref<HeroInfo>& hero : heroes) {
        HeroPageItem& item = Instantiate(heroLayout->Node(), "Show" + hero->heroName, heroItem);
        item.Load(*hero, *this);
        heroLayout->Children.emplace_back(item);
        // The id is the key by which OnClickUpgrade finds the cell, so it must be unique among the
        // heroes.
        heroItems[hero->id] = item;
    }
}

void HeroPage::SetLoading(bool isLoading) {
    loadingView->SetActive(isLoading);
    heroLayout->Node().SetActive(!isLoading);
}

void HeroPage::SetUse(int heroId) {
    // Sets or clears every cell, so that no earlier mark is left beside the new one.
    for (const auto& [id, item] : heroItems)
        item->SetIsUse(id == heroId);
}

void HeroPage::CommitChoice() {
    Hero& hero = Shared<Hero>();
    // UseHero runs only if the marked hero needs a change, so leaving with the same hero writes
    // nothing. The first such cell ends the loop.
    for (const auto& [id, item] : heroItems)
        if (item->IsEquip() && hero.NeedChangeHero(item->Info()))
            return hero.ChangeHero(item->Info(), Shared<PlayerData>().GetRPG().UseHero(id));
}

}  // namespace mm
