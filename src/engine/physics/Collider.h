#pragma once

#include <variant>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

class b2Body;

namespace mm {

// Shapes are given in the space of their object, and flattened onto the world's x-z plane.
namespace shape {

struct Circle {
    float radius;
};
// All within `radius` of a line.
struct Capsule {
    vec3 from;
    vec3 to;
    float radius;
};
// Convex, with three to eight corners.
struct Polygon {
    std::vector<vec3> corners;
};

}  // namespace shape

// A wall or a trigger on its object's layer. It goes where the object goes, and nothing pushes it.
// Its fields and its layer are read when it is enabled.
class Collider : public Component {
public:
    using Shape = std::variant<shape::Circle, shape::Capsule, shape::Polygon>;

    explicit Collider(Shape shape);

    Shape shape;
    // A trigger stops nothing, and reports each body that comes in.
    bool isTrigger = false;
    // The share of the speed that a collision gives back; of two colliders, the bouncier decides.
    float bounciness = 0;

    // Raised between two steps, so a listener may add, move and remove bodies.
    Event<Collider&> triggerEntered;

    // Different for every collider of the launch.
    int InstanceId() const { return instanceId; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Null unless the collider is live.
    b2Body* body = nullptr;
    LayerMask includeLayers = 0;
    LayerMask excludeLayers = 0;

private:
    friend class Physics;

    int instanceId;
    int layer = 0;
};

// A frictionless ball of mass 1 that physics moves, drawn smoothly between the steps. It starts at rest,
// where its object is, each time it is enabled.
class Rigidbody final : public Collider {
public:
    explicit Rigidbody(float radius) : Collider(shape::Circle{radius}) {}

    // Air drag: the speed of a free fall tends to gravity divided by this.
    float drag = 0;

    // These five need a live body. What a vector has out of the plane is dropped.
    vec3 Position() const;
    vec3 Velocity() const;
    void SetVelocity(vec3 velocity);
    void AddVelocity(vec3 change) { SetVelocity(Velocity() + change); }
    // Pushes for the length of the next step.
    void AddForce(vec3 force);

    // Scales the object and the ball with it.
    void SetScale(float scale);

    // The body meets the included layers whatever else is set, and the excluded ones only if included.
    LayerMask IncludeLayers() const { return includeLayers; }
    void SetIncludeLayers(LayerMask mask);
    void SetExcludeLayers(LayerMask mask);

private:
    friend class Physics;

    void OnEnable() override;
    b2Body& Body() const;

    vec3 beforeStep{0};
};

}  // namespace mm
