#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/RectTransform.h"

namespace mm {

class Component;

// A named place in a scene's tree. It owns its children and its components.
class SceneObject final : public Object {
public:
    using ChildList = std::vector<std::unique_ptr<SceneObject>>;

    ~SceneObject() override;

    std::string name;

    // Tree. Loop over Children() only while nothing adds, moves or reorders them.
    SceneObject& AddChild(std::string childName, bool isActive = true);
    SceneObject* Parent() const { return parent; }
    const ChildList& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    // The first object of that name below this one, at any depth.
    SceneObject* FindChild(std::string_view childName) const;
    bool IsBelow(const SceneObject& ancestor) const;
    // Becomes the last child of `newParent`, keeping its local pose or, if asked, its pose in the world.
    void SetParent(SceneObject& newParent, bool keepWorldPose = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
    // The top of this object's scene.
    SceneObject& SceneRoot();
    // Takes the object and all below it away at the end of the frame.
    void Destroy();

    // Activity.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Cameras and physics tell objects apart by layer, 0 to 31. A new child takes its parent's.
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Components. One added to an active object is created and enabled at once. T may be an interface in
    // the searches, which return null when there is none; Get throws.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* match = Find<T>()) return *match;
        ThrowMissing(typeid(T));
    }
    // These three look at this object first, and at inactive objects too.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {
        T* match = Find<T>();
        for (size_t i = 0; !match && i < children.size(); ++i)
            match = children[i]->FindInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> matches;
        CollectInto(matches);
        return matches;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Pose within the parent. Setters chain.
    vec3 LocalPosition() const;
    quat LocalRotation() const { return rotation; }
    vec3 LocalScale() const { return scale; }
    SceneObject& SetLocalPosition(vec3 value);
    SceneObject& SetLocalRotation(quat value);
    SceneObject& SetLocalScale(vec3 value);
    SceneObject& SetLocalScale(float uniform) { return SetLocalScale(vec3(uniform)); }

    // Pose in the world.
    vec3 Position() const { return WorldMatrix()[3]; }
    quat Rotation() const;
    vec3 WorldScale() const;
    SceneObject& SetPosition(vec3 value);
    SceneObject& SetRotation(quat value);
    vec3 Right() const { return Rotation() * kRight; }
    vec3 Up() const { return Rotation() * kUp; }
    vec3 Forward() const { return Rotation() * kForward; }
    const mat4& WorldMatrix() const;
    vec3 TransformPoint(vec3 local) const { return WorldMatrix() * vec4(local, 1); }
    // Zero for an object that is scaled to nothing.
    vec3 InverseTransformPoint(vec3 world) const;

    // The UI rectangle, made at first use. From then on it decides the local x and y.
    RectTransform& Rect();
    RectTransform* FindRect() const { return rect.get(); }

private:
    friend class RectTransform;
    friend class World;

    SceneObject(std::string name, SceneObject* parent, bool active);

    template <class T>
    void CollectInto(std::vector<T*>& matches) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        for (const auto& child : children)
            child->CollectInto(matches);
    }
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<SceneObject> TakeFromParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void InvalidateWorldMatrix();
    void RetireTree();

    SceneObject* parent;
    ChildList children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<RectTransform> rect;
    vec3 position{0};
    quat rotation = kNoRotation;
    vec3 scale{1};
    mutable mat4 worldMatrix{1};
    mutable bool worldMatrixStale = true;
    int layer = 0;
    bool active;
    bool activeInHierarchy;
};

// A function that fills in a new object, and for a Prefab returns the component that speaks for it.
using Template = std::function<void(SceneObject&)>;
template <class T>
using Prefab = std::function<T&(SceneObject&)>;

// Makes a child, lets `build` fill it in while it is inactive, then activates it: components find their
// fields set when they are created. Returns what `build` returns, or else the new object.
template <class Builder>
decltype(auto) Instantiate(SceneObject& parent, std::string name, Builder&& build) {
    SceneObject& root = parent.AddChild(std::move(name), false);
    if constexpr (std::is_void_v<decltype(build(root))>) {
        build(root);
        root.SetActive(true);
        return root;
    } else {
        auto& built = build(root);
        root.SetActive(true);
        return built;
    }
}

}  // namespace mm
