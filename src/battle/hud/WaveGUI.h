#pragma once

#include <vector>

#include "battle/match/IWaveGUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace mm {

// Shows which wave is being fought, and on a bar with a marker for each match, how far.
class WaveGUI final : public Component, public IWaveGUI {
public:
    Ref<Label> waveText;
    Ref<Slider> slider;
    // Child i lies behind fill point i.
    Ref<SceneObject> backgroundPointContainer;
    std::vector<Ref<Image>> fillPoints;
    // At the bar's end, in a wave with a boss and in one without.
    Ref<SceneObject> bossIcon;
    Ref<SceneObject> gameIcon;
    // The warning, which goes away by itself.
    Ref<SceneObject> bossWaves;

    void SetGraphic(const GraphicData& data) override;
    void SetMatchProgress(int indexMatch, float progress) override;
    void AnimationSlider(bool bossWarning, float progress, float seconds) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace mm
