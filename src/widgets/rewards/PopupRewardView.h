#pragma once

#include "engine/tween/TweenPlayer.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/rewards/ItemReward.h"

namespace mm {

// Shows what has just been granted. As it closes, each item flies to its counter.
class PopupRewardView final : public RoutemarkUICanvasWithAnimation {
public:
    // Played backward to close.
    Ref<TweenPlayer> startAnimation;
    Prefab<ItemReward> itemPrefab;
    Ref<GridLayout> itemContainer;
    int maxColumns = 3;
    AudioCue startAudio;

    void OnActiveWithData(const std::any& payload) override;
    // Closes the popup, once it has appeared.
    void OnKeyBack() override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    std::vector<Ref<ItemReward>> itemRewards;
    PopupRewardElement::ActiveData activeData;
    bool canKeyBack = false;
};

void BuildPopupReward(SceneObject& root);

}  // namespace mm
