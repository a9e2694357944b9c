/*
 * Takes a popup of granted items from its data to the flight of their icons. OnActiveWithData
 * matches the cells to the rewards, and OnShow plays the opening animation, whose end unlocks
 * OnKeyBack. OnHide sends off each cell's icon and plays the animation backward. Cell i belongs to
 * reward i throughout.
 */
#include "widgets/rewards/PopupRewardView.h"

#include "widgets/rewards/RewardParticleTarget.h"

namespace mm {

void PopupRewardView::OnCreate() {
    RoutemarkUICanvasWithAnimation::OnCreate();
    startAnimation->onForwardArrived.Subscribe(*this, [this] {
        canKeyBack = true;
        OnShowCompleted();
    });
    startAnimation->onBackArrived.Subscribe(*this, [this] { OnHideCompleted(); });
}

void PopupRewardView::OnActiveWithData(const std::any& payload) {
    canKeyBack = false;
    activeData = Convert<PopupRewardElement>(payload);
    const auto& rewards = activeData.rewards;
    // Cells are kept between showings: going from 5 rewards to 3 destroys two, and going from 3 to
    // 5 adds two.
    for (; itemRewards.size() > rewards.size(); itemRewards.pop_back())
        itemRewards.back()->Node().Destroy();
    while (itemRewards.size() < rewards.size())
        itemRewards.emplace_back(Instantiate(itemContainer->Node(), "Reward", itemPrefab));
    itemContainer->columns = std::clamp(static_cast<int>(rewards.size()), 1, maxColumns);
    for (size_t i = 0; i < rewards.size(); ++i)
        itemRewards[i]->Load(rewards[i].type, rewards[i].amount, rewards[i].extensionData);
}

void PopupRewardView::OnShow() {
    startAnimation->ForcePlay();
    startAudio.PlayAudioCue();
}

void PopupRewardView::OnKeyBack() {
    // Clearing the flag here makes a second press during closing do nothing.
    if (std::exchange(canKeyBack, false)) ReleaseCanvas();
}

void PopupRewardView::OnHide() {
    for (size_t i = itemRewards.size(); i-- > 0;)
        RewardParticleTarget::Send(activeData.rewards[i].type, itemRewards[i]->Node(),
                                   itemRewards[i]->GetSprite(), activeData.keyUpdate.at(i));
    startAnimation->ForcePlayBackward();
}

}  // namespace mm
