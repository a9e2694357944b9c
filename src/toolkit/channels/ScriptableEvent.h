#pragma once

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

// Channels let a raiser and a listener meet without knowing each other. The game's own are members of a
// shared struct beside the feature that they belong to.
namespace mm {

class ScriptableBase : public Asset {
public:
    explicit ScriptableBase(std::string name = {}) : name(std::move(name)) {}

    std::string name;
};

class ScriptableEvent : public ScriptableBase {
public:
    using ScriptableBase::ScriptableBase;
};

// A listener that throws ends the raise; that is logged and the raiser goes on.
template <class T>
class ScriptableEventValue : public ScriptableEvent {
public:
    using ScriptableEvent::ScriptableEvent;

    Event<const T&> OnEventRaised;

    void RaiseEvent(const T& value) const {
        try {
            OnEventRaised.Raise(value);
        } catch (const std::exception& exception) {
            Log::Error("Exception in listener: {0}", name);
            Log::Exception(exception);
        }
    }
};

// What a listener throws reaches the raiser.
class ScriptableEventVoid : public ScriptableEvent {
public:
    using ScriptableEvent::ScriptableEvent;

    Event<> OnEventRaised;

    void RaiseEvent() const { OnEventRaised.Raise(); }
};

// A slot for the one current provider of a service.
template <class T>
class ScriptableInterface : public ScriptableBase {
public:
    using ScriptableBase::ScriptableBase;

    Event<> OnRegister;

    void Register(Ref<T> provider) {
        instance = provider;
        OnRegister.Raise();
    }
    void Unregister() { instance = nullptr; }
    T* Get() const { return instance.Get(); }

private:
    Ref<T> instance;
};

using ScriptableEventBool = ScriptableEventValue<bool>;
using ScriptableEventByte = ScriptableEventValue<std::uint8_t>;
using ScriptableEventChar = ScriptableEventValue<char16_t>;
using ScriptableEventShort = ScriptableEventValue<std::int16_t>;
using ScriptableEventInt = ScriptableEventValue<int>;
using ScriptableEventLong = ScriptableEventValue<std::int64_t>;
using ScriptableEventFloat = ScriptableEventValue<float>;
using ScriptableEventDouble = ScriptableEventValue<double>;
using ScriptableEventString = ScriptableEventValue<std::string>;
using ScriptableEventObject = ScriptableEventValue<Ref<Object>>;
using ScriptableEventSceneObject = ScriptableEventValue<Ref<SceneObject>>;
using ScriptableEventVector2 = ScriptableEventValue<vec2>;
using ScriptableEventVector2Int = ScriptableEventValue<ivec2>;
using ScriptableEventVector3 = ScriptableEventValue<vec3>;
using ScriptableEventQuaternion = ScriptableEventValue<quat>;

}  // namespace mm
