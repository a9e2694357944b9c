#pragma once

#include <array>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/TweenPlayer.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "menu/chest/ItemGachaView.h"
#include "model/economy/GearGachaData.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/buttons/TapToAction.h"
#include "widgets/particles/ParticleSystemColorFrame.h"

namespace mm {

// Plays the opening of a chest that has been rolled: once for each piece, and then all pieces side by side.
class PopupGachaView final : public RoutemarkUICanvasWithAnimation {
public:
    Ref<CanvasGroup> canvasGroup;
    // By GachaChestType.
    std::array<Ref<SceneObject>, 2> backgrounds;
    Ref<SkeletonGraphic> treasureGraphic;

    // The banner over a piece that has popped out.
    Ref<TweenPlayer> titleImageTween;
    Ref<ExPickerComponent> rarityText;
    Ref<Label> rankText;
    Ref<Label> titleName;

    // While the chest strains over an Epic or better; as any piece pops out; around an Epic or better.
    Ref<UIParticle> openChestSpecialEffect;
    Ref<UIParticle> openChestNormalEffect;
    Ref<UIParticle> highlightSpecialEffect;
    std::vector<Ref<ParticleSystemColorFrame>> specialEffect;
    Ref<SceneObject> specialLegendary;
    Ref<SceneObject> specialDivine;

    Prefab<ItemGachaView> itemPrefab;
    Ref<SceneObject> itemContainer;
    // Between the centres of the pieces in the line-up.
    float itemSpacing = 0;
    // Where the pieces pop out.
    Ref<SceneObject> point;
    Ref<TweenPlayer> animationEnd;
    Ref<TapToAction> tapToClose;

    AudioCue openChestNormalAudio;
    // With openChestSpecialEffect.
    AudioCue strainAudio;

    void OnActiveWithData(const std::any& payload) override;
    void OnKeyBack() override {}

private:
    void OnShow() override;
    void OnHide() override;

    void SetUpItems();
    void SetUpChest();
    Task<> OpenChest();
    Task<> OpenOnce(size_t piece);
    void Spawn(size_t piece);
    void HideTitle();

    std::vector<Ref<ItemGachaView>> activeItems;
    GearGachaData activeData;
    Task<> opening;
};

void BuildPopupGacha(SceneObject& root);

}  // namespace mm
