#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace mm {

enum class ElementReleaseMode {
    RELEASE_ON_CLOSE,                   // Unloads the content.
    RELEASE_ON_CLOSE_INCLUDE_CALLBACK,  // Unloads it and drops the element's hub.
    NONE_RELEASE,                       // Only hides it.
};

// Where an element's content comes from: a template or a scene of the asset store.
class ElementReference : public Object {
public:
    std::string key;
    bool isScene = false;

    // Neither loading nor unloading.
    bool IsReady() const { return !isBusy; }
    // Loaded and not released since, whatever has become of the root object.
    bool IsHeld() const { return isHeld; }

    // Gives the root object: a template's instance under `container`, or the handle object of a scene.
    Task<Ref<SceneObject>> LoadObjectHandle(Ref<SceneObject> container, ElementReleaseMode releaseMode,
                                            bool activateScene);
    // Whether it succeeded. Only a scene takes time.
    Task<bool> ReleaseHandleInstance(Ref<SceneObject> root);

private:
    bool isBusy = false;
    bool isHeld = false;
};

// Stands for a whole scene as its element's root object: where releasing only hides, deactivating this
// hides the scene's other objects, and activating it restores them.
class SceneElementHandle final : public Component {
public:
    static SceneObject& Create(SceneObject& scene, ElementReleaseMode releaseMode);

private:
    struct ActiveData {
        Ref<SceneObject> o;
        bool isActive;
    };

    void OnEnable() override;
    void OnDisable() override;

    ElementReleaseMode releaseMode = ElementReleaseMode::RELEASE_ON_CLOSE;
    std::vector<ActiveData> activeData;
};

}  // namespace mm
