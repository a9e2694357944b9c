/*
 * Shows the progress through the waves, and registers itself on a shared channel so that the
 * battle can reach it as an IWaveGUI. SetGraphic lays the bar out for a wave and empties its
 * markers, which SetMatchProgress then fills.
 */
#include "battle/hud/WaveGUI.h"

#include <fmt/core.h>

#include "engine/core/Shared.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/widgets/PickerSource.h"

namespace mm {

void WaveGUI::OnCreate() {
    Shared<ScriptableEventWaveGUI>().Register(this);
}

void WaveGUI::OnDestroy() {
    Shared<ScriptableEventWaveGUI>().Unregister();
}

void WaveGUI::SetGraphic(const GraphicData& data) {
    waveText->SetText(fmt::format("Waves {0}/{1}", data.currentWaveIndex + 1, data.totalWaves));
    bossIcon->SetActive(data.isBossWave);
    gameIcon->SetActive(!data.isBossWave);
    // A boss wave has no markers and starts with a full bar.
    slider->SetValue(data.isBossWave ? 1 : 0);

    const int markerCount = data.isBossWave ? 0 : data.matchCount;
    const float width = slider->Rect().Size().x;
    for (int i = 0; const Ref<Image>& fill : fillPoints) {
        fill->fillAmount = 0;
        for (SceneObject* part : {&fill->Node(), &backgroundPointContainer->Child(i)}) {
            part->SetActive(i < markerCount);
            // This test also keeps a count of 0 out of the division. On a bar 400 wide, four
            // markers stand at -200, -100, 0 and 100, which leaves the end at 200 to the icon.
            if (i < markerCount)
                part->SetLocalPosition(
                    {width * (static_cast<float>(i) / static_cast<float>(markerCount) - 0.5f), 0, 0});
        }
        ++i;
    }
}

void WaveGUI::SetMatchProgress(int indexMatch, float progress) {
    if (const auto* fill = Picked(fillPoints, indexMatch)) (*fill)->fillAmount = progress;
}

void WaveGUI::AnimationSlider(bool bossWarning, float progress, float seconds) {
    if (bossWarning) bossWaves->SetActive(true);
    tween::SliderValue(*slider, progress, seconds).SetEase(Ease::InOutSine);
}

}  // namespace mm
