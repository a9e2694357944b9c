#pragma once

#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

struct GraphicData {
    int currentWaveIndex = 0;
    int totalWaves = 0;
    // Of the current wave: its matches, and whether one of them is a boss match.
    int matchCount = 0;
    bool isBossWave = false;
};

// The display of the waves, as the battle sees it.
class IWaveGUI {
public:
    virtual void SetGraphic(const GraphicData& data) = 0;
    // `progress` is the share of that match's enemy health that has been taken.
    virtual void SetMatchProgress(int indexMatch, float progress) = 0;
    // The hero walks on, for `seconds`, to that share of the wave.
    virtual void AnimationSlider(bool bossWarning, float progress, float seconds) = 0;

protected:
    ~IWaveGUI() = default;
};

// Where the display registers itself: Shared<ScriptableEventWaveGUI>().
using ScriptableEventWaveGUI = ScriptableInterface<IWaveGUI>;

}  // namespace mm
