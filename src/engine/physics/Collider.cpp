/*
 * Turns a collider's shape into Box2D fixtures when it is enabled and destroys the body when it is
 * disabled; a rigidbody then makes that body dynamic and passes motion to and from it. The body
 * pointer ties these together: it is set between enabling and disabling and null otherwise.
 * Vectors lose their y on the way into the simulation and get a height again on the way out.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <array>

#include "engine/core/Shared.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"

namespace mm {
namespace {

// Gives a body the fixtures of a shape, as its object is turned and scaled now.
struct FixtureMaker {
    b2Body& body;
    const SceneObject& object;
    b2FixtureDef definition;

    void operator()(const shape::Circle& circle) { AddCircle(b2Vec2_zero, circle.radius); }

    void operator()(const shape::Capsule& capsule) {
        const b2Vec2 from = Offset(capsule.from);
        const b2Vec2 to = Offset(capsule.to);
        AddCircle(from, capsule.radius);
        const b2Vec2 line = to - from;
        // Ends that nearly coincide once flattened leave a single circle, since a box of almost no
        // length is not a valid polygon.
        if (line.Length() < b2_linearSlop) return;
        AddCircle(to, capsule.radius);
        b2PolygonShape shaft;
        // Box2D keeps a skin of b2_polygonRadius around polygons, so the box is made thinner by it
        // to lie flush with the end circles: a scaled radius of 0.5 with a skin of 0.01 gives a
        // half-height of 0.49.
        shaft.SetAsBox(line.Length() / 2, Scaled(capsule.radius) - b2_polygonRadius, 0.5f * (from + to),
                       std::atan2(line.y, line.x));
        Add(shaft);
    }

    void operator()(const shape::Polygon& polygon) {
        std::array<b2Vec2, b2_maxPolygonVertices> corners;
        const size_t count = polygon.corners.size();
        if (count < 3 || count > corners.size())
            throw std::invalid_argument("a polygon needs 3 to 8 corners");
        for (size_t i = 0; i < count; ++i)
            corners[i] = Offset(polygon.corners[i]);
        b2PolygonShape hull;
        hull.Set(corners.data(), static_cast<int>(count));
        Add(hull);
    }

    // With w at 0 the object's rotation and scale apply but not its position, which the body
    // already has.
    b2Vec2 Offset(vec3 local) const { return ToPlane(object.WorldMatrix() * vec4(local, 0)); }
    float Scaled(float length) const { return length * object.WorldScale().x; }

    void AddCircle(b2Vec2 centre, float radius) {
        b2CircleShape circle;
        circle.m_p = centre;
        circle.m_radius = Scaled(radius);
        Add(circle);
    }

    void Add(const b2Shape& shape) {
        // CreateFixture clones the shape, so it may point to a local of the caller.
        definition.shape = &shape;
        body.CreateFixture(&definition);
    }
};

}  // namespace

Collider::Collider(Shape shape) : shape(std::move(shape)), instanceId(Shared<Physics>().NextInstanceId()) {}

void Collider::OnEnable() {
    // Physics filters contacts and rays by this copy, not by the object's present layer.
    layer = Node().Layer();
    body = &Shared<Physics>().AddBody(*this);
    b2FixtureDef definition;
    definition.friction = 0;
    definition.restitution = bounciness;
    definition.isSensor = isTrigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    std::visit(FixtureMaker{*body, Node(), definition}, shape);
}

void Collider::OnDisable() {
    Shared<Physics>().RemoveBody(*std::exchange(body, nullptr));
}

vec3 Rigidbody::Position() const {
    // The simulation knows no height. The y is that of the object at enabling, and Step carries it
    // along by storing Position() in beforeStep.
    return FromPlane(Body().GetPosition(), beforeStep.y);
}

vec3 Rigidbody::Velocity() const {
    return FromPlane(Body().GetLinearVelocity());
}

void Rigidbody::SetVelocity(vec3 velocity) {
    Body().SetLinearVelocity(ToPlane(velocity));
}

void Rigidbody::AddForce(vec3 force) {
    Body().ApplyForceToCenter(ToPlane(force), true);
}

void Rigidbody::SetScale(float scale) {
    Node().SetLocalScale(scale);
    if (!body) return;
    const float radius = std::get<shape::Circle>(shape).radius;
    // A ball has a single circle fixture, so its radius can be changed in place. While it is not
    // live, the new scale is picked up at the next enabling instead.
    body->GetFixtureList()->GetShape()->m_radius = radius * Node().WorldScale().x;
}

void Rigidbody::SetIncludeLayers(LayerMask mask) {
    includeLayers = mask;
    // Existing contacts keep their earlier verdict until they are flagged, so this makes the next
    // step ask the filter again.
    if (body) body->GetFixtureList()->Refilter();
}

void Rigidbody::SetExcludeLayers(LayerMask mask) {
    excludeLayers = mask;
    if (body) body->GetFixtureList()->Refilter();
}

void Rigidbody::OnEnable() {
    Collider::OnEnable();
    beforeStep = Node().Position();
    body->SetType(b2_dynamicBody);
    body->SetLinearDamping(drag);
    const b2MassData unitMass{.mass = 1, .center = b2Vec2_zero, .I = 0};
    // Must follow SetType, which recomputes the mass; Box2D also ignores mass data on a body that
    // is not dynamic.
    body->SetMassData(&unitMass);
}

b2Body& Rigidbody::Body() const {
    if (!body) throw std::logic_error("a body that is not live has no motion");
    return *body;
}

}  // namespace mm
