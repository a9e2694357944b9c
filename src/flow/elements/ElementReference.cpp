/*
 * Loads and unloads an element's content, which is either a template's instance or a whole scene.
 * The busy flag is set while a call runs, and the held flag from a finished load to a finished
 * release. A scene gets a handle object added to it as its root, and enabling or disabling that
 * handle shows or hides the objects beside it.
 */
#include "flow/elements/ElementReference.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"

namespace mm {

Task<Ref<SceneObject>> ElementReference::LoadObjectHandle(Ref<SceneObject> container,
                                                          ElementReleaseMode releaseMode,
                                                          bool activateScene) {
    isBusy = true;
    // Clears the flag on a throw too, so a failed load does not leave the reference busy; isHeld
    // is then not set.
    const ScopeGuard readyAgain([this] { isBusy = false; });
    AssetStore& store = Shared<AssetStore>();
    Ref<SceneObject> root;
    if (isScene)
        root = SceneElementHandle::Create(*co_await store.LoadScene(key, activateScene), releaseMode);
    else
        root = co_await store.InstantiateAsync(key, container);
    isHeld = true;
    co_return root;
}

Task<bool> ElementReference::ReleaseHandleInstance(Ref<SceneObject> root) {
    // A scene is found through its handle, so without one nothing is unloaded and isHeld stays. A
    // template without a root counts as released.
    if (isScene && !root) co_return false;
    isBusy = true;
    const ScopeGuard readyAgain([this] { isBusy = false; });
    if (isScene)
        co_await Shared<AssetStore>().UnloadScene(root->SceneRoot());
    else if (root)
        root->Destroy();
    isHeld = false;
    co_return true;
}

SceneObject& SceneElementHandle::Create(SceneObject& scene, ElementReleaseMode releaseMode) {
    SceneObject& object = scene.AddChild("SceneElementHandle");
    object.Add<SceneElementHandle>().releaseMode = releaseMode;
    return object;
}

void SceneElementHandle::OnEnable() {
    for (auto entry = activeData.rbegin(); entry != activeData.rend(); ++entry)
        if (entry->o) entry->o->SetActive(entry->isActive);
}

void SceneElementHandle::OnDisable() {
    if (releaseMode != ElementReleaseMode::NONE_RELEASE) return;
    // States are recorded before anything is hidden, and only while the list is empty. The handle
    // leaves itself out.
    if (activeData.empty())
        for (const auto& object : Node().SceneRoot().Children())
            if (object.get() != &Node()) activeData.push_back({*object, object->IsActive()});
    for (auto entry = activeData.rbegin(); entry != activeData.rend(); ++entry)
        if (entry->o) entry->o->SetActive(false);
}

}  // namespace mm
