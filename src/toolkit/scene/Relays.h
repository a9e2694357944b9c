#pragma once

#include "engine/scene/Component.h"

// Components that turn what happens in the engine into events that a builder wires.
namespace mm {

// For a clip's event: `player.On("End").Subscribe(relay, &AnimationCallback::RaiseEvent)`.
class AnimationCallback : public Component {
public:
    Event<> callback;

    void RaiseEvent() const { callback.Raise(); }
};

class ParticleCallback : public Component {
public:
    // Raised when the particle system on its object stops.
    Event<> callback;

protected:
    void OnEnable() override;
};

class EventBehaviours : public Component {
public:
    Event<> onEnableEvent;
    Event<> onDisableEvent;

protected:
    void OnEnable() override { onEnableEvent.Raise(); }
    void OnDisable() override { onDisableEvent.Raise(); }
};

// Only marks its object.
class TweenAnimation : public Component {};

}  // namespace mm
