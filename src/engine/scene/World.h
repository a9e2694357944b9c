#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace mm {

// All scenes of the launch, and the lifecycle of what is in them. A scene is a tree of objects, known by
// the object at its top: deactivating that hides the scene and destroying it unloads the scene.
class World {
public:
    World();

    // A new, empty scene that is inactive until its root is activated.
    SceneObject& AddScene(std::string name);
    SceneObject* FindScene(std::string_view name) const;
    // The scene that lasts for the whole launch.
    SceneObject& Persistent() const { return top.Child(0); }
    // Where objects without a parent of their own are put: the persistent scene until another is chosen.
    SceneObject& ActiveScene() const { return activeScene ? *activeScene : Persistent(); }
    void SetActiveScene(SceneObject& member) { activeScene = member.SceneRoot(); }
    // The parent of all scenes.
    const SceneObject& Top() const { return top; }

    // The first live component of that type in any scene. It walks everything: not for every frame.
    template <class T>
    T* FindLive() const {
        for (T* component : top.FindAllInChildren<T>())
            if (component->IsLive()) return component;
        return nullptr;
    }

    // Counts the changes to any tree: its objects and their order, their activity, their components and
    // whether those are enabled. What walks a tree in every frame may keep what it found while this stays.
    std::uint64_t TreeChanges() const { return treeChanges; }
    void NoteTreeChange() { ++treeChanges; }

    // For the engine: the phases of a frame, and what the system reports.
    void FixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    void Start();
    void Update() { Run(Component::kUpdate, &Component::Update); }
    void Animate() { Run(Component::kAnimate, &Component::Animate); }
    void LateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    void DestroyDoomed();
    void DestroyScenes();
    void ReportFocus(bool hasFocus) { Report(&Component::OnApplicationFocus, hasFocus); }
    void ReportPause(bool isPaused) { Report(&Component::OnApplicationPause, isPaused); }

private:
    friend class Component;
    friend class SceneObject;

    void Run(Component::Phase phase, void (Component::*callback)());
    void Report(void (Component::*callback)(bool), bool value);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    SceneObject top{"World", nullptr, true};
    Ref<SceneObject> activeScene;
    // These two hold components for as long as they stay live.
    std::vector<Ref<Component>> awaitingStart;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> phases;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t treeChanges = 0;
};

// Tells the launch's world, once there is one, that a tree has changed.
inline void CountTreeChange() {
    if (World* world = FindShared<World>()) world->NoteTreeChange();
}

// Moves an object to the persistent scene, where it outlives the scene that made it.
void KeepAcrossScenes(SceneObject& object);

}  // namespace mm
