#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace mm {

// One entry of a tween player: something that can be shown at any point between two ends.
class PlayerTween {
public:
    struct Timing {
        float duration = 0.3f;
        Ease ease = Ease::OutQuad;
        float delay = 0;
    };

    virtual ~PlayerTween() = default;
    // 0 is the start and 1 the end; an ease may overshoot.
    virtual void Apply(float factor) = 0;

    Timing timing;
};

// Plays an authored list of from-to tweens forward or backward. Unlike a Tween it can be played again and
// again, and allocates nothing when it is. An entry that has not begun shows its start, so entries should not
// share a value. It moves only while it is live, and ends up where it was when it is live again.
//
//     auto& show = popup.Add<TweenPlayer>();
//     show.AddScale(panel, 0.6f, 1, {0.3f, Ease::OutBack}).AddFade(group, 0, 1, {0.2f});
//     show.ForcePlay();
class TweenPlayer final : public Component {
public:
    using Timing = PlayerTween::Timing;

    bool playOnEnable = false;
    bool realTime = false;
    Event<> onForwardArrived;
    Event<> onBackArrived;

    // Authoring; these chain. An entry whose target is gone does nothing.
    TweenPlayer& Add(std::unique_ptr<PlayerTween> tween, Timing timing);
    TweenPlayer& Add(const Object& target, std::function<void(float factor)> apply, Timing timing);
    TweenPlayer& AddScale(SceneObject& object, float from, float to, Timing timing);
    TweenPlayer& AddMove(RectTransform& rect, vec2 from, vec2 to, Timing timing);
    // For a canvas group or a graphic.
    template <class Faded>
    TweenPlayer& AddFade(Faded& faded, float from, float to, Timing timing) {
        float* alpha = nullptr;
        if constexpr (requires { faded.alpha; })
            alpha = &faded.alpha;
        else
            alpha = &faded.color.a;
        return Add(faded, [=](float factor) { *alpha = Lerp(from, to, factor); }, timing);
    }

    // Forward from where it stands.
    void Play() { direction = 1; }
    // Forward from the start, which shows at once.
    void ForcePlay();
    // Backward from where it stands, or from the end when it stands at the start.
    void ForcePlayBackward();
    void Stop() { direction = 0; }
    // Stops and shows the start.
    void RestartAndDisable();
    // Goes to that point, from 0 to 1, and shows it. Raises no event.
    void Sample(float normalizedTime);

    bool IsPlaying() const { return direction != 0; }
    float Duration() const;

protected:
    void OnEnable() override;

private:
    void Update() override;

    std::vector<std::unique_ptr<PlayerTween>> tweens;
    float position = 0;
    float direction = 0;
};

}  // namespace mm
