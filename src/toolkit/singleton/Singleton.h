#pragma once

#include "engine/scene/World.h"

// Bases that give a component class one instance that all can reach.
namespace mm {

// The launch's current T, for a class that keeps track of it itself.
template <class T>
Ref<T>& InstanceOf() {
    return Shared<Ref<T>>();
}

// The newest one created; failing that, any that is live.
template <class T>
class Singleton : public Component {
public:
    static T* InstanceRaw() { return InstanceOf<T>().Get(); }
    static T* Instance() {
        if (!InstanceRaw()) InstanceOf<T>() = Shared<World>().FindLive<T>();
        return InstanceRaw();
    }

protected:
    void OnCreate() override { InstanceOf<T>() = static_cast<T*>(this); }
};

// The first one created. It outlives scenes, is made when there is none, and later ones destroy their object.
template <class T>
class PersistentSingleton : public Component {
public:
    static T* InstanceRaw() { return InstanceOf<T>().Get(); }
    static T& Instance() {
        if (!InstanceRaw()) InstanceOf<T>() = Shared<World>().FindLive<T>();
        if (!InstanceRaw()) Shared<World>().Persistent().AddChild("Object").Add<T>();
        return *InstanceOf<T>();
    }

protected:
    void OnCreate() override {
        if (!InstanceRaw()) InstanceOf<T>() = static_cast<T*>(this);
        if (IsInstance())
            KeepAcrossScenes(Node());
        else
            Node().Destroy();
    }
    bool IsInstance() const { return InstanceRaw() == this; }
};

// The newest one created, until any of them is destroyed.
template <class T>
class SingletonStillDestroy : public Component {
public:
    static T* Instance() { return InstanceOf<T>().Get(); }

protected:
    void OnCreate() override { InstanceOf<T>() = static_cast<T*>(this); }
    void OnDestroy() override { InstanceOf<T>() = nullptr; }
};

}  // namespace mm
