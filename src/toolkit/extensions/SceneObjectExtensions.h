#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/World.h"

namespace mm {

class Camera;

// Small routines on scene objects. Searches give null when they find nothing.
namespace SceneObjectExtensions {

// At the end of the frame.
void DestroyAllChildren(SceneObject& object);
void SetLayerRecursively(SceneObject& object, int layer);
SceneObject* findInActiveObject(std::span<const Ref<SceneObject>> objects);
Camera* getCameraByName(std::string_view name);

// Searches from the end, and removes the stale entries that it passes.
template <class T, class Match, class IsStale>
std::optional<T> FindAndClean(std::vector<T>& list, Match match, IsStale isStale) {
    for (auto at = list.end(); at != list.begin();) {
        if (isStale(*--at))
            at = list.erase(at);
        else if (match(*at))
            return *at;
    }
    return std::nullopt;
}

template <class T>
bool IsDestroyed(const Ref<T>& object) {
    return !object;
}

constexpr bool IsEditor() {
    return true;
}

constexpr bool LayerInLayerMask(int layer, LayerMask mask) {
    return (mask & LayerBit(layer)) != 0;
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Find<T>();
    return existing ? *existing : object.Add<T>();
}

template <class T>
T* GetComponentInParents(const SceneObject& object, bool includeSelf) {
    const SceneObject* first = includeSelf ? &object : object.Parent();
    return first ? first->FindInParents<T>() : nullptr;
}

// An interface is an abstract class that is no component itself; these four refuse any other type.
template <class T>
std::vector<T*> GetInterfacesInChildren(const SceneObject& object) {
    static_assert(std::is_abstract_v<T> && !std::derived_from<T, Component>,
                  "Specified type is not an interface!");
    return object.FindAllInChildren<T>();
}

template <class T>
std::vector<T*> GetInterfaces(const SceneObject& object) {
    std::vector<T*> found = GetInterfacesInChildren<T>(object);
    std::erase_if(found, [&](T* each) { return &dynamic_cast<Component&>(*each).Node() != &object; });
    return found;
}

template <class T>
T* GetInterface(const SceneObject& object) {
    const std::vector<T*> found = GetInterfaces<T>(object);
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* GetInterfaceInChildren(const SceneObject& object) {
    const std::vector<T*> found = GetInterfacesInChildren<T>(object);
    return found.empty() ? nullptr : found.front();
}

using ComponentTypes = std::vector<const std::type_info*>;
// None for an object that is gone.
std::optional<ComponentTypes> getAllComponentStringType(Ref<SceneObject> object);
std::vector<std::string> convertStrings(const ComponentTypes& types);

// In every scene, on inactive objects too.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    return Shared<World>().Top().FindAllInChildren<T>();
}

// All components as they were at the first call since changeScene.
const std::vector<Ref<Component>>& Monos();
void changeScene();

}  // namespace SceneObjectExtensions
}  // namespace mm
