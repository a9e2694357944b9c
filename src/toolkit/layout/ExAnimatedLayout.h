#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mm {

class ExAnimatedLayout;

// Where a layout wants a child, and how fast the child goes there.
struct ChildProperties {
    // Local; the rotation in degrees.
    vec3 position{0}, rotation{0}, scale{1};
    // Per second.
    float positionSpeed = 0, rotationSpeed = 0, scaleSpeed = 0;
    // The rotation that the child has now, as the layout counts it.
    vec3 rotationPosition{0};
};

// A cell of an animated layout. A subclass that overrides a lifecycle moment calls the base's.
class ExAnimatedLayoutChild : public Component {
public:
    // Whether the layout gives it a place. It follows the cell's being enabled, but may be set apart from
    // that.
    bool IsActive = true;
    ChildProperties childProperties;

    virtual int SortValue() const = 0;

    // Without this, it is the nearest layout above the cell.
    void SetLayout(ExAnimatedLayout& layout);
    // Takes the pose that the cell has as the one it should have.
    void ResetProperties();
    // Jumps to the place that it would have if it were active.
    void ForcePosition();

protected:
    void OnCreate() override;
    void OnEnable() override;
    // Waits, small, at the first cell's place, to grow from there when it is shown again.
    void OnDisable() override;

    Ref<ExAnimatedLayout> animatedLayout;
};

// Glides its cells to their places, each in a straight line and all in the same game time. Its owner fills
// Children, sorts it and calls SetDirty.
class ExAnimatedLayout : public Component {
public:
    // Seconds that every move takes.
    float transitionDelay = 0.25f;
    bool animatePosition = true;
    bool animateRotation = false;
    bool animateScale = true;

    std::vector<Ref<ExAnimatedLayoutChild>> Children;

    void ClearChildren() { Children.clear(); }
    void Sort(bool isSortedDescending);
    void SetDirty() { isDirty = true; }
    // Puts every cell in its place at once.
    void ForceUpdate();
    virtual void ForcePosition(ExAnimatedLayoutChild& child) = 0;

protected:
    void OnEnable() override { SetDirty(); }
    void Update() override;
    // Gives every active child its target pose.
    virtual void UpdateLayout() = 0;

    template <class Visitor>
    void ForEachActive(Visitor visit) {
        for (const Ref<ExAnimatedLayoutChild>& child : Children)
            if (child && child->IsActive) visit(*child);
    }

private:
    void StartMoves();
    void Move(ExAnimatedLayoutChild& child);
    vec3 Step(vec3 current, vec3 target, float speed);

    bool requestUpdate = false;
    bool isDirty = false;
};

}  // namespace mm
