#pragma once

#include <functional>

#include "engine/particles/UIParticle.h"
#include "engine/tween/Easing.h"

namespace mm {

// Steers the particles of the UI effect on its object toward a target, without changing their speed. The
// effect must live in the world's space. Once enough have arrived, it destroys its object's parent.
class ParticleHoming final : public Component {
public:
    Ref<SceneObject> target;
    // Degrees in a second of real time, and a factor on that by the share of its life that a particle has
    // left.
    float rotationSpeed = 200;
    Curve rotateSpeedChangeOverLifeTime = Curve::Constant(1);
    bool rotateAlongVelocity = false;
    float offsetRotation = 0;

    // Only then are arrivals counted.
    bool killOnReachTarget = false;
    // The effect ends `timeEnd` seconds after this many arrivals.
    int presetParticlesCount = 10;
    float timeEnd = 0.25f;
    Event<> onReachTargetEvent;
    Event<> onEnd;

    // Degrees clockwise from straight up, from 0 to 360.
    static float Angle(vec2 vector);

private:
    void OnStart() override;
    void Update() override;
    void Steer(Particle& particle, vec2 toTarget) const;
    void Arrive(Particle& particle);

    Ref<UIParticle> uiParticle;
    int needParticlesCount = 0;
    std::optional<double> timeWaitEnd;
};

// A burst of icons that fly to one point.
class AttractorParticle final : public Component {
public:
    using Callback = std::function<void()>;

    // What the homing component steers toward.
    Ref<SceneObject> target;
    Ref<UIParticle> ps;

    void SetIcon(Sprite icon) { ps->System().SetSprite(icon); }
    // `onHoming` is called for each particle that arrives. Either callback may be empty.
    void Play(vec3 position, Callback onHoming, Callback onEnd);
    void Play(const SceneObject& targetHoming, Callback onHoming, Callback onEnd);

    // For the homing component's events.
    void OnReachTarget();
    void OnEnd();

private:
    // Its particles have ended with that, so they would never arrive.
    void OnDisable() override { Node().Destroy(); }

    Callback onHomingAction;
    Callback onEndAction;
};

}  // namespace mm
