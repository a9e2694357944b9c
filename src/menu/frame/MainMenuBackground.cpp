/*
 * Fades the menu's wall in, over to new colours, or out, by whether it is up and whether the value
 * is negative. Running fades are first brought to their end, so each change starts from a settled
 * state.
 */
#include "menu/frame/MainMenuBackground.h"

#include "engine/ui/UiTweens.h"

namespace mm {

void MainMenuBackground::SetBackground(GradientColors gradient, int value) {
    // What comes next depends on where the running fades end.
    tween::Complete(*canvasGroup);
    tween::Complete(*canvasGroup2);
    if (value < 0) return FadeOut();

    for (int index = 0; const auto& picture : pictures)
        picture->SetActive(index++ == value);
    if (Node().IsActive())
        CrossFade(gradient);
    else
        FadeIn(gradient);
}

void MainMenuBackground::FadeIn(GradientColors gradient) {
    canvasGroup2->Node().SetActive(false);
    uiGradient->colors = gradient;
    Node().SetActive(true);
    canvasGroup->alpha = 0;
    // The map goes only once the wall hides it fully.
    tween::Fade(*canvasGroup, 1, timeIn).OnComplete([this] {
        growBottom->SetActive(true);
        map->SetActive(false);
    });
}

void MainMenuBackground::CrossFade(GradientColors gradient) {
    uiGradient2->colors = gradient;
    canvasGroup2->Node().SetActive(true);
    canvasGroup2->alpha = 0;
    // The base takes the new colours before the layer over it goes, so nothing jumps.
    tween::Fade(*canvasGroup2, 1, timeLerp).OnComplete([this, gradient] {
        uiGradient->colors = gradient;
        canvasGroup2->Node().SetActive(false);
    });
}

void MainMenuBackground::FadeOut() {
    if (!Node().IsActive()) return;
    // The map must be back before the wall turns see-through.
    map->SetActive(true);
    growBottom->SetActive(false);
    tween::Fade(*canvasGroup, 0, timeOut).OnComplete([this] { Node().SetActive(false); });
}

}  // namespace mm
