#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"

namespace mm {

// The coloured wall that the pages share. While it is up, the chapter map behind it is not drawn.
class MainMenuBackground final : public Component {
public:
    // The wall itself, and a layer over it that fades in with the next colours.
    Ref<CanvasGroup> canvasGroup, canvasGroup2;
    Ref<UIGradient> uiGradient, uiGradient2;
    // By background value.
    std::vector<Ref<SceneObject>> pictures;
    Ref<SceneObject> growBottom;
    Ref<SceneObject> map;
    float timeIn = 0.2f;
    float timeOut = 0.2f;
    float timeLerp = 0.25f;

    // A negative value takes the wall away.
    void SetBackground(GradientColors gradient, int value);

private:
    void FadeIn(GradientColors gradient);
    void CrossFade(GradientColors gradient);
    void FadeOut();
};

}  // namespace mm
