#pragma once

#include "engine/anim/ClipPlayer.h"
#include "flow/GameCommand.h"
#include "menu/merge/MergeGearMachineSlot.h"
#include "model/gear/PlayerGear.h"
#include "widgets/particles/ParticleSystemColorFrame.h"

namespace mm {

class MergeGearView;

// Takes three like copies from the grid and fuses them. The first one picked says which the others must be.
// No tap gets through while anything flies.
class MergeGearMachine final : public Component {
public:
    Ref<MergeGearView> view;
    std::array<Ref<MergeGearMachineSlot>, PlayerGear::kCopiesPerMerge> slots;
    Ref<MergeGearMachineSlot> mergeSlot;
    Ref<SceneObject> plus1Graphic, plus2Graphic, arrowGraphic;
    Ref<SceneObject> fuseButton, cancelButton;
    // The filter, which gives way to the buttons while the machine holds a copy.
    Ref<SceneObject> toolbar;

    Ref<ClipPlayer> mergeAnimation;
    // In the colours of what goes in, and of what comes out.
    Ref<ParticleSystemColorFrame> colorFrames, colorNextFrames;
    Ref<SceneObject> glowParticleSize;

    // False for a copy that does not match, and for a fourth.
    bool SelectGear(MergeGearItemSlot& cell);
    void OnClickFuse();
    void OnClickCloseMergeGear();
    // For the clip, at its end.
    void AnimationMergeCompleted() { CollectAnimation().Detach(); }

private:
    Task<> PickUpGear(int index, Ref<MergeGearItemSlot> cell);
    // For that many filled slots.
    void SetUpGraphic(int filled);
    void OpenArrow();
    void HideMergeContent();
    void PlayAnimation(GearRarity rarity);
    Task<> CollectAnimation();
    Task<> ReleaseMergeMaterial();
    void BecomeIdle();

    std::optional<GearInfo> picked;
    std::optional<InputBlocker> fusing;
};

}  // namespace mm
