/*
 * Keeps the scene tree: ownership, activity, poses and components. Poses are stored locally, and
 * world matrices are computed on demand and cached, so whatever changes a pose or a parent must
 * call InvalidateWorldMatrix. A change of activity first spreads through the tree, then runs the
 * callbacks. Destroy only queues the object with the World.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace mm {

SceneObject::SceneObject(std::string name, SceneObject* parent, bool active)
    : name(std::move(name)),
      parent(parent),
      layer(parent ? parent->layer : 0),
      active(active),
      activeInHierarchy(active && (!parent || parent->activeInHierarchy)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName, bool isActive) {
    CountTreeChange();
    return *children.emplace_back(new SceneObject(std::move(childName), this, isActive));
}

// Depth first: a match deep below the first child comes before the second child itself.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (SceneObject* match = child->FindChild(childName)) return match;
    }
    return nullptr;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldPose) {
    if (&newParent == parent) return;
    if (&newParent == this || newParent.IsBelow(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot be put below itself", name));

    // Read before the move, while the old parent still defines the pose.
    const vec3 worldPosition = Position();
    const quat worldRotation = Rotation();
    const vec3 worldScale = WorldScale();
    // TakeFromParent works on the old parent, so the field changes only afterwards.
    newParent.children.push_back(TakeFromParent());
    parent = &newParent;
    InvalidateWorldMatrix();
    if (keepWorldPose) {
        SetPosition(worldPosition).SetRotation(worldRotation);
        const vec3 outer = newParent.WorldScale();
        // A world scale of 2 under an outer scale of 4 becomes 0.5; if an axis of the outer scale
        // is 0, the local scale stays as it was.
        if (outer.x * outer.y * outer.z != 0) SetLocalScale(worldScale / outer);
    }
    RefreshActivity();
}

// Needs a parent, so it is not for the topmost object.
int SceneObject::SiblingIndex() const {
    int index = 0;
    while (&parent->Child(index) != this)
        ++index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = TakeFromParent();
    // The object is already out of the list, so the count is one less: with 4 children, index 9
    // clamps to 3, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
}

// Climbs until the parent has no parent: the result is a child of the topmost object, or that
// object itself.
SceneObject& SceneObject::SceneRoot() {
    return parent && parent->parent ? parent->SceneRoot() : *this;
}

void SceneObject::Destroy() {
    Shared<World>().doomedObjects.emplace_back(this);
}

void SceneObject::SetActive(bool value) {
    if (active != value) CountTreeChange();
    active = value;
    RefreshActivity();
}

void SceneObject::SetLayer(int value) {
    constexpr int kLayerCount = 32;
    if (value < 0 || value >= kLayerCount) throw std::out_of_range(fmt::format("no layer {}", value));
    // Children that exist already keep their layer.
    layer = value;
}

vec3 SceneObject::LocalPosition() const {
    return rect ? vec3(rect->AnchorPoint() + rect->anchoredPosition, position.z) : position;
}

SceneObject& SceneObject::SetLocalPosition(vec3 value) {
    position = value;
    // Subtracts what LocalPosition adds: with the anchor point at 100, a local x of 80 is stored
    // as -20.
    if (rect) rect->anchoredPosition = vec2(value) - rect->AnchorPoint();
    InvalidateWorldMatrix();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(quat value) {
    rotation = value;
    InvalidateWorldMatrix();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(vec3 value) {
    scale = value;
    InvalidateWorldMatrix();
    return *this;
}

quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

SceneObject& SceneObject::SetPosition(vec3 value) {
    return SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

SceneObject& SceneObject::SetRotation(quat value) {
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

const mat4& SceneObject::WorldMatrix() const {
    if (worldMatrixStale) {
        worldMatrix = Compose(LocalPosition(), rotation, scale);
        // Asking the parent refreshes the ancestors too, so a fresh matrix does not stand below a
        // stale one; InvalidateWorldMatrix relies on that.
        if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldMatrixStale = false;
    }
    return worldMatrix;
}

vec3 SceneObject::InverseTransformPoint(vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    return glm::determinant(axes) == 0 ? vec3(0) : glm::inverse(axes) * (world - Position());
}

RectTransform& SceneObject::Rect() {
    if (!rect) {
        rect = std::make_unique<RectTransform>(*this);
        // The old x and y become the offset from the anchors, which start at the parent's centre.
        rect->anchoredPosition = position;
        InvalidateWorldMatrix();
    }
    return *rect;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    CountTreeChange();
    Component& added = *components.emplace_back(std::move(component));
    // Set before the callbacks run, since they may call Node().
    added.node = this;
    added.CreateIfDue();
    added.EnableOrDisableIfDue();
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

// The returned pointer owns the object, and `parent` stays as it was: the caller must put the
// object back into a list, or it is destroyed.
std::unique_ptr<SceneObject> SceneObject::TakeFromParent() {
    CountTreeChange();
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    // The callbacks may change the tree, so they run once all of it knows its new state.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Both loops check the present state again, so an object that an earlier callback switched off
    // is not enabled.
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->EnableOrDisableIfDue();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool value = active && (!parent || parent->activeInHierarchy);
    // An object whose state stays the same ends the walk, as its ancestors affect those below only
    // through it.
    if (std::exchange(activeInHierarchy, value) == value) return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void SceneObject::InvalidateWorldMatrix() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldMatrixStale, true)) return;
    for (const auto& child : children)
        child->InvalidateWorldMatrix();
}

void SceneObject::RetireTree() {
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->Retire();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->RetireTree();
    if (rect) rect->Retire();
    Retire();
}

}  // namespace mm
