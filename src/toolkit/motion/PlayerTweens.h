#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenPlayer.h"

// Further kinds of entry for a TweenPlayer.
namespace mm {

// Takes an object from the pose of one marker to that of another.
class TweenRectPose final : public PlayerTween {
public:
    Ref<SceneObject> from, to, target;
    bool togglePosition = true;
    bool toggleRotation = false;
    bool toggleLocalScale = false;

    void Apply(float factor) override;
};

// A field, or a getter and a setter, of an object that may go.
template <class T>
class ReflectedMember {
public:
    ReflectedMember() = default;
    template <class Owner, class Class>
    ReflectedMember(Owner& owner, T Class::* field)
        : ReflectedMember(owner, field, [field](Owner& object, T value) { object.*field = value; }) {}
    template <class Owner, class Getter, class Setter>
    ReflectedMember(Owner& owner, Getter getter, Setter setter)
        : life(owner.Life()),
          get([&owner, getter] { return std::invoke(getter, owner); }),
          set([&owner, setter](T value) { std::invoke(setter, owner, value); }) {}

    T Get() const { return life ? get() : T(0); }
    void Set(T value) const {
        if (life) set(value);
    }

private:
    Lifetime life;
    std::function<T()> get;
    std::function<void(T)> set;
};

// Writes one value into any number of members.
template <class T>
class ReflectionTween final : public PlayerTween {
public:
    T from{0}, to{0};
    ReflectedMember<T> value;
    std::vector<ReflectedMember<T>> extraValue;

    void Apply(float factor) override {
        value.Set(Lerp(from, to, factor));
        for (const ReflectedMember<T>& extra : extraValue)
            extra.Set(Lerp(from, to, factor));
    }
    T Current() const { return value.Get(); }
    static T Addictive(T a, T b) { return a + b; }
};

using Vector3ReflectionTween = ReflectionTween<vec3>;
using ColorReflectionTween = ReflectionTween<Color>;

}  // namespace mm
