/*
 * Walks the scene tree to destroy, relayer, find and describe objects, and keeps one shared list
 * of components. Monos fills that list on its first call and hands out a reference to it;
 * changeScene drops it, so no such reference may be held across that call.
 */
#include "toolkit/extensions/SceneObjectExtensions.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace mm::SceneObjectExtensions {
namespace {

struct ComponentCache {
    std::optional<std::vector<Ref<Component>>> listMono;
};

}  // namespace

void DestroyAllChildren(SceneObject& object) {
    for (const auto& child : object.Children())
        child->Destroy();
}

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children())
        SetLayerRecursively(*child, layer);
}

SceneObject* findInActiveObject(std::span<const Ref<SceneObject>> objects) {
    for (const Ref<SceneObject>& object : objects)
        if (object && !object->IsActive()) return object.Get();
    return nullptr;
}

Camera* getCameraByName(std::string_view name) {
    for (Camera* camera : FindObjectsOfTypeAll<Camera>())
        if (camera->IsLive() && camera->Node().name == name) return camera;
    return nullptr;
}

std::optional<ComponentTypes> getAllComponentStringType(Ref<SceneObject> object) {
    if (!object) return std::nullopt;
    ComponentTypes types;
    for (const auto& held : object->Components()) {
        // Through a reference typeid tells the object's own class; on the handle it would tell the
        // handle's.
        const Component& component = *held;
        types.push_back(&typeid(component));
    }
    return types;
}

std::vector<std::string> convertStrings(const ComponentTypes& types) {
    std::vector<std::string> names;
    for (const std::type_info* type : types)
        names.push_back(TypeName(*type));
    return names;
}

const std::vector<Ref<Component>>& Monos() {
    auto& listMono = Shared<ComponentCache>().listMono;
    // An empty optional means not yet gathered, while an empty list is a valid result and is not
    // gathered again.
    if (!listMono) {
        const std::vector<Component*> all = FindObjectsOfTypeAll<Component>();
        listMono.emplace(all.begin(), all.end());
    }
    return *listMono;
}

void changeScene() {
    Shared<ComponentCache>().listMono.reset();
}

}  // namespace mm::SceneObjectExtensions
