#pragma once

#include "engine/tween/Tween.h"
#include "menu/merge/MergeGearItemSlot.h"

namespace mm {

// A socket of the merge machine. Its picture flies in from a cell of the grid and back to it.
class MergeGearMachineSlot final : public Component {
public:
    static constexpr float kFlightSeconds = 0.225f;

    Ref<GearItem> graphic;
    Ref<Glow> glowFilter;

    bool IsHasGear() const { return static_cast<bool>(slot); }
    MergeGearItemSlot& Slot() const { return *slot; }
    void Hold(MergeGearItemSlot& cell) { slot = cell; }

    // Shows the picture, in the glow of its rarity.
    void SetData(const GearInfo& info, Color glow);
    void SetGlow(bool isOn) { glowFilter->SetEnabled(isOn); }

    Tween GetTweenIn();
    // To the place that its cell has in the grid.
    Tween GetTweenOut();
    void Release(bool showCell);

private:
    void OnCreate() override { originalPosition = Rect().AnchoredPosition(); }

    Ref<MergeGearItemSlot> slot;
    vec2 originalPosition{0};
};

}  // namespace mm
