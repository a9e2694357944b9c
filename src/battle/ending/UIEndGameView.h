#pragma once

#include <vector>

#include "engine/tween/TweenPlayer.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "model/chapter/RPGEndGameInfo.h"
#include "model/economy/PlayerResources.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/buttons/TapToAction.h"
#include "widgets/rewards/ItemReward.h"

namespace mm {

// The end of a chapter. It pays the rewards as it opens and once more for an ad; closing it flies the coins
// and the experience to their counters and leads to the main menu.
class UIEndGameView : public RoutemarkUICanvasWithAnimation {
public:
    Ref<CanvasGroup> totalCanvasGroup;
    Ref<RectTransform> titleRectTransform;
    // Brings in all below the title, once that has landed.
    Ref<TweenPlayer> startAnimation;
    AudioCue startAudio;
    // The cells stand in two rows.
    Ref<GridLayout> itemContainer;
    Prefab<ItemReward> itemPrefab;
    Ref<ExButton> buttonX2;
    Ref<TapToAction> tapToClose;

    void OnClick_RewardX2();
    void OnClick_Next() { ReleaseCanvas(); }

    void OnActiveWithData(const std::any& payload) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override {}

protected:
    virtual void UpdateView() = 0;

    RPGEndGameInfo info;

private:
    void OnShow() override;
    void OnHide() override;

    void CreateCells();
    void Reward(bool nextChapter);
    void CountUp(float t);
    void Fly(ItemType type, ItemReward& cell, const UIUpdateKeys& keys);

    // Coins, experience, the designs, and the two keys of a chapter that opens the next.
    std::vector<Ref<ItemReward>> itemRewards;
    UIUpdateKeys coinUpdateKeys;
    UIUpdateKeys expUpdateKeys;
    // The bursts that have landed.
    int closeCallback = 0;
};

class UIWinGameView final : public UIEndGameView {
public:
    Ref<Label> chapterText;

    void OnActiveWithData(const std::any& payload) override;

private:
    void UpdateView() override;
};

class UILoseGameView final : public UIEndGameView {
public:
    Ref<Label> waveCompletedText;

    void OnActiveWithData(const std::any& payload) override;

private:
    void UpdateView() override;
};

void BuildWinView(SceneObject& root);
void BuildLoseView(SceneObject& root);

}  // namespace mm
