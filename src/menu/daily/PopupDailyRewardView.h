#pragma once

#include <array>

#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "model/Elements.h"
#include "model/save/RPGData.h"
#include "toolkit/widgets/ExButton.h"

namespace mm {

class IDailyRewarded {
public:
    virtual ~IDailyRewarded() = default;
    // Claims today's reward.
    virtual void Reward() = 0;
};

// The cell of one day.
class PopupDailyItem final : public Component {
public:
    // The look of the day that can be claimed now.
    Ref<SceneObject> activeBackground;
    Ref<SceneObject> activeEffect;
    Ref<SceneObject> activeFont;
    // The mark of a claimed day.
    Ref<SceneObject> rewardView;
    Ref<ExButton> rewardButton;

    void SetUp(Ref<IDailyRewarded> popup, int index);
    void UpdateView(int claimedDays, bool canClaim);

private:
    void OnCreate() override { rewardButton->onClick.Subscribe(*this, &PopupDailyItem::OnClickReward); }
    void OnClickReward() { dailyReward->Reward(); }

    int currentIndex = 0;
    Ref<IDailyRewarded> dailyReward;
};

// The fourteen days on two pages. One can be claimed in each UTC day, doubled after a rewarded ad.
class PopupDailyRewardView final : public RoutemarkUICanvas, public IDailyRewarded {
public:
    static constexpr int kDaysPerPage = 7;

    Ref<ScrollView> scrollRect;
    Ref<Image> leftButton;
    Ref<Image> rightButton;
    std::array<Ref<PopupDailyItem>, DailyRewardData::kDays> dailyItems;
    Ref<SceneObject> buttonX2;
    // Stands in for that button while nothing can be claimed.
    Ref<Label> waitText;

    void OnActive() override;
    void OnReFocus() override;

    void Reward() override { RewardHandle(1).Detach(); }
    void RewardX2();

    void OnClickLeft() { TurnTo(false); }
    void OnClickRight() { TurnTo(true); }
    void OnScrollBeginDrag();
    void OnScrollEndDrag();

private:
    Task<> RewardHandle(int times);
    void ReFocusReward();
    void SetUpView();
    void SetActiveButton(bool isSecondPage);
    void TurnTo(bool isSecondPage);

    float startPosition = 0;
    // Granted with a chest, and shown once the chest has closed.
    std::vector<EconomicContent> refocusReward;
    std::vector<UIUpdateKeys> updateKey;
};

void BuildPopupDailyReward(SceneObject& root);

}  // namespace mm
