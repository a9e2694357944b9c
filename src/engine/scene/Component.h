#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace mm {

class UiComponent;

// A piece of behaviour on a scene object, made with SceneObject::Add. Its lifecycle:
// OnCreate, OnEnable, OnStart, the frame callbacks, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    // The object that carries the component. Not yet known in the constructor.
    SceneObject& Node() const { return *node; }
    RectTransform& Rect() const { return node->Rect(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return static_cast<bool>(liveSpan); }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // For the UI, which asks every component on a canvas in every frame and cannot afford a dynamic_cast.
    virtual UiComponent* AsUiComponent() { return nullptr; }

protected:
    // The first time that the object is active. A whole tree is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

    // Subscribes until the component is disabled. Call it from OnEnable.
    template <class Source, class Self, class Method>
    void Listen(Source& event, Self& self, Method listener) {
        event.Subscribe(self, std::move(listener), liveSpan);
    }

private:
    friend class SceneObject;
    friend class World;

    enum Phase : std::uint8_t { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kPhaseCount };

    // The frame callbacks, in their order. One that is not overridden is called once and never again.
    virtual void FixedUpdate() { Skip(kFixedUpdate); }
    virtual void Update() { Skip(kUpdate); }
    virtual void Animate() { Skip(kAnimate); }
    virtual void LateUpdate() { Skip(kLateUpdate); }

    void Skip(Phase phase) { skippedPhases |= static_cast<std::uint8_t>(1 << phase); }
    bool Skips(Phase phase) const { return (skippedPhases & (1 << phase)) != 0; }
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void End();

    SceneObject* node = nullptr;
    Lifetime liveSpan;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool ended = false;
    std::uint8_t skippedPhases = 0;
};

}  // namespace mm
