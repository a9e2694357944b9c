#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"

namespace mm {

// A chain of cubic Bezier curves, 3k + 1 points, laid between two places in the world. A point's y runs from
// the origin (0) to the target (1), and its x as far to the left of that line.
struct Road {
    std::span<const vec2> points;
    vec3 origin;
    vec3 direction;  // From the origin to the target.

    bool IsValid() const { return points.size() >= 4 && points.size() % 3 == 1; }
};

// Where on a road a member of an attach motion is.
class BaseAttachPosition {
public:
    virtual ~BaseAttachPosition() = default;

    virtual void OnPlay(size_t /*memberCount*/) {}
    virtual vec3 GetPosition(int member, const Road& road, float t) const = 0;

    static vec3 HandleBezier(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t);
};

// On the road itself.
class AttachStaticPosition final : public BaseAttachPosition {
public:
    vec3 GetPosition(int member, const Road& road, float t) const override;
};

// Beside the road, to its left.
class AttachRandomPosition : public BaseAttachPosition {
public:
    // How far beside it, over the flight, as a share of the distance to the target.
    Curve lengthRandomCurve = Curve::Constant(0);
    // The stretch of a curve over which its heading is measured.
    float m_SampleRate = 0.005f;

    vec3 GetPosition(int member, const Road& road, float t) const override;

protected:
    virtual float RandomValue(int /*member*/) const { return 1; }
};

// Beside the road, each member by a share of its own from -1 to 1, drawn anew at every play.
class AttachMultiRandomPosition final : public AttachRandomPosition {
public:
    void OnPlay(size_t memberCount) override;

private:
    float RandomValue(int member) const override;

    std::vector<float> randomValue;
};

// What else happens to a member on its way.
class BaseAttachAnimation {
public:
    virtual ~BaseAttachAnimation() = default;
    virtual void ProgressUpdate(SceneObject& target, float progress) const = 0;
};

class ScaleAttachAnimation : public BaseAttachAnimation {
public:
    Curve m_ScaleEase = Curve::Constant(1);

    void ProgressUpdate(SceneObject& target, float progress) const override;
};

// Also scales the member's first child.
class ScaleAttachWithEffectAnimation final : public ScaleAttachAnimation {
public:
    Curve m_EffectEase = Curve::Constant(1);

    void ProgressUpdate(SceneObject& target, float progress) const override;
};

}  // namespace mm
