/*
 * Moves cells to the poses that a subclass's UpdateLayout writes into their childProperties.
 * SetDirty marks the layout; the next Update has StartMoves fetch the targets and fix the speeds,
 * and Move then takes one step a frame until no Step sets requestUpdate. Cells report their own
 * enabling and disabling through SetDirty, and one whose IsActive is false is skipped.
 */
#include "toolkit/layout/ExAnimatedLayout.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace mm {
namespace {

constexpr float kHiddenScale = 0.45f;
constexpr float kArrivedDistance = 0.01f;

}  // namespace

void ExAnimatedLayoutChild::SetLayout(ExAnimatedLayout& layout) {
    animatedLayout = layout;
}

void ExAnimatedLayoutChild::ResetProperties() {
    const vec3 angles = EulerAngles(Node().LocalRotation());
    // Replacing the whole struct also clears the speeds, so the cell stays put until the layout
    // starts its next move.
    childProperties = {.position = Node().LocalPosition(),
                       .rotation = angles,
                       .scale = Node().LocalScale(),
                       .rotationPosition = angles};
}

void ExAnimatedLayoutChild::ForcePosition() {
    animatedLayout->ForcePosition(*this);
}

void ExAnimatedLayoutChild::OnCreate() {
    if (!animatedLayout) animatedLayout = Node().FindInParents<ExAnimatedLayout>();
    ResetProperties();
}

void ExAnimatedLayoutChild::OnEnable() {
    ResetProperties();
    IsActive = true;
    if (animatedLayout) animatedLayout->SetDirty();
}

void ExAnimatedLayoutChild::OnDisable() {
    IsActive = false;
    if (!animatedLayout) return;
    if (const auto& cells = animatedLayout->Children; !cells.empty() && cells.front())
        Node().SetLocalPosition(cells.front()->Node().LocalPosition()).SetLocalScale(kHiddenScale);
    animatedLayout->SetDirty();
}

void ExAnimatedLayout::Sort(bool isSortedDescending) {
    // The comparison below reads through the handles, so cells that are gone must leave first.
    std::erase(Children, nullptr);
    const auto before = [isSortedDescending](const auto& a, const auto& b) {
        return isSortedDescending ? a->SortValue() > b->SortValue() : a->SortValue() < b->SortValue();
    };
    // By insertion, so that equal cells do not swap places before the player's eyes.
    for (auto next = Children.begin(); next != Children.end(); ++next)
        std::rotate(std::upper_bound(Children.begin(), next, *next, before), next, next + 1);
}

void ExAnimatedLayout::ForceUpdate() {
    UpdateLayout();
    requestUpdate = isDirty = false;
    ForEachActive([this](ExAnimatedLayoutChild& child) {
        ChildProperties& wanted = child.childProperties;
        child.Node().SetLocalPosition(wanted.position);
        if (animateRotation) child.Node().SetLocalRotation(Euler(wanted.rotationPosition = wanted.rotation));
        if (animateScale) child.Node().SetLocalScale(wanted.scale);
    });
}

void ExAnimatedLayout::Update() {
    // Cleared before the layout runs, so a SetDirty from within it counts for the next frame.
    if (std::exchange(isDirty, false))
        StartMoves();
    else if (!requestUpdate)
        return;
    // Step sets it again while a cell is still on its way.
    requestUpdate = false;
    ForEachActive([this](ExAnimatedLayoutChild& child) { Move(child); });
}

void ExAnimatedLayout::StartMoves() {
    UpdateLayout();
    ForEachActive([this](ExAnimatedLayoutChild& child) {
        ChildProperties& wanted = child.childProperties;
        // Measured from the present pose, so a change in mid-glide takes the full delay again. 100
        // units in 0.25 s make 400 per second.
        wanted.positionSpeed = glm::distance(wanted.position, child.Node().LocalPosition()) / transitionDelay;
        wanted.rotationSpeed = glm::distance(wanted.rotation, wanted.rotationPosition) / transitionDelay;
        wanted.scaleSpeed = glm::distance(wanted.scale, child.Node().LocalScale()) / transitionDelay;
    });
}

void ExAnimatedLayout::Move(ExAnimatedLayoutChild& child) {
    ChildProperties& wanted = child.childProperties;
    SceneObject& node = child.Node();
    if (animatePosition)
        node.SetLocalPosition(Step(node.LocalPosition(), wanted.position, wanted.positionSpeed));
    if (animateRotation) {
        // Steps the stored angles, as reading them back from the node's rotation could give other
        // angles for the same pose.
        wanted.rotationPosition = Step(wanted.rotationPosition, wanted.rotation, wanted.rotationSpeed);
        node.SetLocalRotation(Euler(wanted.rotationPosition));
    }
    if (animateScale) node.SetLocalScale(Step(node.LocalScale(), wanted.scale, wanted.scaleSpeed));
}

vec3 ExAnimatedLayout::Step(vec3 current, vec3 target, float speed) {
    // Without a speed the cell was in its place when the move began: whoever has moved it since keeps it.
    if (speed == 0) return current;
    const float remaining = glm::distance(current, target);
    const float step = speed * Time::Delta();
    if (remaining < kArrivedDistance || remaining <= step) return target;
    requestUpdate = true;
    // With 100 left, speed 400 and a frame of 0.02 s, the step is 8 and the share 0.08. The test
    // for arrival keeps the divisor above 0.
    return Lerp(current, target, step / remaining);
}

}  // namespace mm
