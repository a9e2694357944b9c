/*
 * Runs the daily reward popup: it marks each cell as claimed, due or still to come, pays the due
 * day once or doubled, and snaps the list to one of two pages. A day with a chest takes two steps.
 * Its other contents are granted at once but kept aside while the chest plays, and the next
 * refocus shows them in the reward popup; the refocus after that redraws the cells.
 */
#include "menu/daily/PopupDailyRewardView.h"

#include "ads/IAAController.h"
#include "engine/ui/UiTweens.h"
#include "flow/GameCommand.h"
#include "menu/daily/DailyRewards.h"
#include "model/dots/DotNotificationManager.h"
#include "model/economy/EconomicEventChannel.h"
#include "model/economy/GachaEventChannel.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

constexpr const char* kPlacement = "daily";
constexpr Color kArrowOff{0.5188679f, 0.5188679f, 0.5188679f, 1};
constexpr float kTurnSeconds = 0.15f;
// Where a drag must end to leave the first page, and to stay on the second.
constexpr float kLeaveFirstBeyond = 0.25f;
constexpr float kKeepSecondFrom = 0.65f;

DailyRewardData& Claims() {
    return Shared<PlayerData>().Value().dailyReward;
}

}  // namespace

void PopupDailyItem::SetUp(Ref<IDailyRewarded> popup, int index) {
    dailyReward = popup;
    currentIndex = index;
}

void PopupDailyItem::UpdateView(int claimedDays, bool canClaim) {
    // Days are claimed in order: with 3 claimed, indexes 0 to 2 show as done and index 3 is the
    // one that can be due.
    const bool isDue = canClaim && currentIndex == claimedDays;
    rewardView->SetActive(currentIndex < claimedDays);
    for (const auto& look : {activeBackground, activeEffect, activeFont})
        look->SetActive(isDue);
    rewardButton->SetInteractable(isDue);
    if (!isDue) rewardButton->Node().SetLocalScale(1);
}

void PopupDailyRewardView::OnActive() {
    RoutemarkUICanvas::OnActive();
    for (int index = 0; const auto& item : dailyItems)
        item->SetUp(*this, index++);
    SetUpView();
}

void PopupDailyRewardView::OnReFocus() {
    // Empty also when a chest day had nothing else, as on day 5, and then there is no reward popup
    // to show first.
    if (refocusReward.empty())
        SetUpView();
    else
        ReFocusReward();
}

void PopupDailyRewardView::RewardX2() {
    IAAController::ShowRewardAds(nullptr, Bind(*this, [this] { return RewardHandle(2); }), "reward_daily");
}

Task<> PopupDailyRewardView::RewardHandle(int times) {
    // The cells are redrawn only when the popup is on top again, so a second tap may still arrive.
    if (!Claims().CanReward()) co_return;
    auto& economy = Shared<EconomicEventChannel>();
    auto& dots = Shared<DotNotificationManager>();
    // The count of claimed days is also the index of the next one, so it must be read before
    // Reward() is called below.
    DayReward reward = RewardOfDay(Claims().dailyRewarded, times);

    if (const auto chest = reward.chest) {
        // The contents are granted before they are moved away; from here on they are only waiting
        // to be shown.
        updateKey = economy.Rewards(kPlacement, reward.contents);
        refocusReward = std::move(reward.contents);
        // Lives to the end of this block, and so blocks input until the awaited chest is done.
        const InputBlocker blocker;
        co_await Shared<GachaEventChannel>().Gacha(chest->type, chest->rarity, chest->pieces);
    } else {
        // front() needs contents, which the table gives on every day that has no chest.
        if (reward.contents.front().type == ItemType::HeroFragment) dots.Show(DotNotificationType::Hero);
        economy.OpenPopupReward(kPlacement, RewardType::None, std::move(reward.contents));
    }

    Claims().Reward();
    dots.Hide(DotNotificationType::DailyReward);
    // The grant is on the disk already. Without its claim, a game killed now would give the day again.
    economy.SaveData();
}

void PopupDailyRewardView::ReFocusReward() {
    GameCommand::Add<PopupRewardElement>()
        .ActiveData({.rewards = std::exchange(refocusReward, {}), .keyUpdate = std::exchange(updateKey, {})})
        .Build();
    Shared<EconomicEventChannel>().SaveData();
}

void PopupDailyRewardView::SetUpView() {
    const bool canClaim = Claims().CanReward();
    const int claimedDays = Claims().dailyRewarded;
    buttonX2->SetActive(canClaim);
    waitText->Node().SetActive(!canClaim);
    waitText->SetText(claimedDays < DailyRewardData::kDays ? "Come back tomorrow!" : "All rewards claimed!");
    for (const auto& item : dailyItems)
        item->UpdateView(claimedDays, canClaim);

    // With seven days claimed the next one is day 8, so the popup opens on the second page.
    const bool isSecondPage = claimedDays >= kDaysPerPage;
    SetActiveButton(isSecondPage);
    scrollRect->SetNormalizedPosition(isSecondPage ? 1 : 0);
}

void PopupDailyRewardView::SetActiveButton(bool isSecondPage) {
    leftButton->color = isSecondPage ? kWhite : kArrowOff;
    rightButton->color = isSecondPage ? kArrowOff : kWhite;
}

void PopupDailyRewardView::TurnTo(bool isSecondPage) {
    tween::Kill(*scrollRect);
    tween::ScrollTo(*scrollRect, isSecondPage ? 1 : 0, kTurnSeconds);
    SetActiveButton(isSecondPage);
}

void PopupDailyRewardView::OnScrollBeginDrag() {
    tween::Kill(*scrollRect);
    startPosition = scrollRect->NormalizedPosition();
}

void PopupDailyRewardView::OnScrollEndDrag() {
    const float end = scrollRect->NormalizedPosition();
    // Ending at 0.3 is enough to leave the first page, while from the second the same spot leads
    // back to the first.
    TurnTo(startPosition < 0.5f ? end > kLeaveFirstBeyond : end >= kKeepSecondFrom);
}

}  // namespace mm
