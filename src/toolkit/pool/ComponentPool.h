#pragma once

#include "engine/scene/World.h"
#include "toolkit/pool/Pool.h"

namespace mm {

// Makes components from a template, each on an inactive object of its own.
template <class T>
class PrefabFactorySO : public FactorySO<Ref<T>> {
public:
    explicit PrefabFactorySO(Prefab<T> prefab) : prefab(std::move(prefab)) {}

    Ref<T> Create() override {
        return prefab(Shared<World>().Persistent().AddChild(TypeName(typeid(T)), false));
    }

private:
    Prefab<T> prefab;
};

// A pool of components. A requested one's object is active; idle ones are inactive, under the pool's root.
template <class T>
class ComponentPoolSO : public PoolSO<Ref<T>> {
    using Base = PoolSO<Ref<T>>;

public:
    using Base::Base;
    using Base::Request;
    using Base::Return;

    ~ComponentPoolSO() override { DestroyRoot(); }

    // Made at first use, and named after the pool.
    SceneObject& PoolRoot() {
        if (!poolRoot) poolRoot = Shared<World>().Persistent().AddChild(this->name);
        return *poolRoot;
    }
    void SetParent(SceneObject& parent) { PoolRoot().SetParent(parent); }

    Ref<T> Request() override {
        const Ref<T> member = Base::Request();
        if (member) member->Node().SetActive(true);
        return member;
    }

    void Return(Ref<T> member) override { Base::Return(Park(member)); }

    // Also destroys the root, with everything under it.
    void Disable() override {
        Base::Disable();
        DestroyRoot();
    }

protected:
    Ref<T> Create() override { return Park(Base::Create()); }

private:
    Ref<T> Park(Ref<T> member) {
        member->Node().SetParent(PoolRoot());
        member->Node().SetActive(false);
        return member;
    }

    void DestroyRoot() {
        if (const auto root = std::exchange(poolRoot, nullptr)) root->Destroy();
    }

    Ref<SceneObject> poolRoot;
};

}  // namespace mm
