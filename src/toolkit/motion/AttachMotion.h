#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "toolkit/motion/AttachStrategies.h"

namespace mm {

class Label;

// Flies objects from its own position to a target, along a Road. Both ends are taken when it is played.
class BaseAttachMotion : public Component {
public:
    enum class UpdateMode { Scaled, Unscaled };

    Ref<SceneObject> target;
    std::vector<vec2> road{{0, 0}, {0, 1 / 3.0f}, {0, 2 / 3.0f}, {0, 1}};
    UpdateMode m_UpdateMode = UpdateMode::Scaled;
    bool m_PlayOnEnable = false;
    bool m_DisableOnCompleted = false;
    // Of one member's flight.
    float m_Duration = 1;
    std::shared_ptr<BaseAttachPosition> attachPosition = std::make_shared<AttachStaticPosition>();
    std::shared_ptr<const BaseAttachAnimation> attachAnimation;
    Curve m_MovingEase = Curve::Smooth();
    Event<> OnStarted;
    Event<> OnCompleted;

    // Throws for a road that is not 3k + 1 points.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    virtual void OnPlay() = 0;
    // In flights.
    virtual float EndProgress() const { return 1; }
    virtual void Show(float progress) = 0;
    void Place(SceneObject& flyer, int index, float t) const;

private:
    void Update() override;

    std::vector<vec2> flownRoad;
    vec3 m_Origin{0};
    vec3 m_Direction{0};
    float m_Progress = 0;
    bool m_IsPlaying = false;
};

class SingleAttachMotion final : public BaseAttachMotion {
public:
    Ref<SceneObject> member;
    // For whoever plays the motion to write on.
    Ref<Label> text;

private:
    void OnPlay() override { attachPosition->OnPlay(1); }
    void Show(float progress) override { Place(*member, 0, progress); }
};

// A stream of members, one after the other.
class MultiAttachMotion final : public BaseAttachMotion {
public:
    std::vector<Ref<SceneObject>> member;
    // How many of them fly; the others are hidden.
    int activeCount = 0;
    // From one start to the next, in flights.
    float m_DelayTime = 0;
    // When the first one lands.
    Event<> OnFlyTarget;

private:
    void OnPlay() override;
    float EndProgress() const override;
    void Show(float progress) override;
    int FlyingCount() const { return std::min(activeCount, static_cast<int>(member.size())); }

    bool m_FlyTarget = false;
};

}  // namespace mm
