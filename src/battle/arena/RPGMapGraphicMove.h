#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"
#include "toolkit/channels/ScriptableEvent.h"

namespace mm {

class Camera;
class ClipPlayer;

// `Shared<ArenaChannels>()`.
struct ArenaChannels {
    // True when the view turns to the ball drop, false when it turns back.
    ScriptableEventBool animationChangeStart{"AnimationChangeStart"};
};

// An arena's ground, which slides by under the running hero, and its sky.
class RPGMapGraphicMove : public Component {
public:
    // The sky stands this far ahead of the camera.
    static constexpr float kSkyDistance = 41.67f;

    // A picture one unit square. Optional.
    Ref<SceneObject> sky;
    // Two pieces of ground, each `pathSize` long, that move toward their parent's -z and leapfrog.
    std::array<Ref<SceneObject>, 2> graphics;
    float pathSize = 14;
    // Ground covered for each second of a run, and the run's easing.
    float speed = 3.2f;
    Curve curve = Curve::Linear();
    // They play "GroundIn" and "GroundOut" as the view turns away and back.
    std::vector<Ref<ClipPlayer>> grounds;
    Ref<ScriptableEventBool> animationChangeStart;

    // Runs for that long; no time stops the ground where it is.
    void Move(float seconds);
    // Makes the sky as wide as the camera's view.
    void UpdateSkyScale(const Camera& camera);
    void OnAnimationChangeStart(bool toMiniGame);

protected:
    void OnEnable() override;

private:
    void Slide(float distance);
};

}  // namespace mm
