/*
 * Keeps the scenes as children of one top object and takes their components through start, frame
 * phases and destruction. Start moves waiting components into the per-phase lists, Run calls those
 * lists and then prunes them, and DestroyDoomed empties the two doomed lists. Start therefore has
 * to run before a new component gets its phase callbacks.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

namespace mm {

World::World() {
    // Has to be the first child, because Persistent() returns child 0.
    top.AddChild("Persistent");
}

SceneObject& World::AddScene(std::string name) {
    return top.AddChild(std::move(name), false);
}

SceneObject* World::FindScene(std::string_view name) const {
    for (const auto& scene : top.Children())
        if (scene->name == name) return scene.get();
    return nullptr;
}

void World::Start() {
    // By index: starting one component may enable others.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        // A copy, since OnStart may add to awaitingStart and so move its elements.
        const Ref<Component> component = awaitingStart[i];
        if (!component) continue;
        for (std::uint8_t phase = 0; phase < Component::kPhaseCount; ++phase)
            if (!component->Skips(Component::Phase{phase})) phases[phase].push_back(component);
        // The flag is set before the call, so a component that is queued again joins the phases
        // without a second OnStart.
        if (!std::exchange(component->started, true)) Guarded([&] { component->OnStart(); });
    }
    awaitingStart.clear();
}

void World::Run(Component::Phase phase, void (Component::*callback)()) {
    auto& members = phases[phase];
    for (const Ref<Component>& member : members)
        if (Component* component = member.Get()) Guarded([&] { (component->*callback)(); });
    std::erase_if(members, [phase](const Ref<Component>& member) { return !member || member->Skips(phase); });
}

void World::Report(void (Component::*callback)(bool), bool value) {
    for (Component* component : top.FindAllInChildren<Component>())
        if (component->IsLive()) Guarded([&] { (component->*callback)(value); });
}

void World::DestroyDoomed() {
    // Destroying may doom more, so each pass takes a whole list away, until both stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {}))
            if (object) DestroyNow(*object);
    }
}

void World::DestroyScenes() {
    // The newest first, so that the persistent scene is there to the end.
    while (top.ChildCount() > 0)
        DestroyNow(top.Child(top.ChildCount() - 1));
}

void World::DestroyNow(SceneObject& object) {
    // Every component is disabled, then told, while the whole tree can still be reached.
    object.SetActive(false);
    // Where the node is now decides: one that an earlier End moved out of this tree is passed
    // over.
    for (Component* component : object.FindAllInChildren<Component>())
        if (&component->Node() == &object || component->Node().IsBelow(object)) component->End();
    object.RetireTree();
    object.TakeFromParent();
}

void World::DestroyNow(Component& component) {
    component.End();
    component.Retire();
    CountTreeChange();
    // Comes last, as dropping the held pointer may end the component's life.
    std::erase_if(component.Node().components, [&](const auto& held) { return held.get() == &component; });
}

void KeepAcrossScenes(SceneObject& object) {
    object.SetParent(Shared<World>().Persistent(), true);
}

}  // namespace mm
