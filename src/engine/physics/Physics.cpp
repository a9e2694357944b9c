/*
 * Runs the Box2D world in which the live colliders stand, and answers for its gravity, layer
 * rules, rays and trigger events. A step moves the static bodies to their objects, notes where
 * each ball was, simulates, and then raises the events gathered on the way. Between steps, the
 * balls' objects are placed by blending the noted position with the current one. Bodies and
 * fixtures carry a pointer to their collider, which is how loops and callbacks find it.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Plane.h"

namespace mm {
namespace {

// Works for both because AddBody and Collider::OnEnable store the same kind of pointer, a plain
// Collider*.
template <class BodyOrFixture>
Collider& ColliderOf(BodyOrFixture* part) {
    return *reinterpret_cast<Collider*>(part->GetUserData().pointer);
}

Rigidbody* RigidbodyOf(b2Body* body) {
    // Only Rigidbody::OnEnable makes a body dynamic, so the body's type vouches for the cast.
    return body->GetType() == b2_dynamicBody ? static_cast<Rigidbody*>(&ColliderOf(body)) : nullptr;
}

}  // namespace

// Box2D's own filter knows 16 layers and no exceptions for single bodies.
class Physics::Simulation final : b2ContactFilter, b2ContactListener {
public:
    struct Entry {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
    };

    explicit Simulation(const Physics& physics) : physics(physics) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        // Box2D does not update the contacts of sleeping bodies, so a resting ball could miss what
        // is moved onto it.
        world.SetAllowSleeping(false);
    }

    b2World world{b2Vec2_zero};
    std::vector<Entry> entries;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return physics.Meet(ColliderOf(a), ColliderOf(b));
    }

    // Called while the world is locked and no body may be created or destroyed, so entries are
    // only noted here and reported after the step. Two triggers that meet are noted twice, once in
    // each role.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor()) entries.push_back({ColliderOf(a), ColliderOf(b)});
        if (b->IsSensor()) entries.push_back({ColliderOf(b), ColliderOf(a)});
    }

    const Physics& physics;
};

Physics::Physics() : simulation(std::make_unique<Simulation>(*this)) {}

Physics::~Physics() = default;

void Physics::SetGravity(vec3 acceleration) {
    simulation->world.SetGravity(ToPlane(acceleration));
}

void Physics::MakeLayersCollide(int a, int b) {
    // Both rows are written, so Meet can look at one side only: for layers 3 and 7, row 3 gains
    // bit 7 and row 7 gains bit 3. A layer outside 0 to 31 throws.
    collidesWith.at(static_cast<size_t>(a)) |= LayerBit(b);
    collidesWith.at(static_cast<size_t>(b)) |= LayerBit(a);
}

std::optional<vec3> Physics::Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask layers) const {
    std::optional<vec3> nearest;
    if (direction.y == 0) return nearest;
    for (b2Body* body = simulation->world.GetBodyList(); body; body = body->GetNext()) {
        const Collider& collider = ColliderOf(body);
        if (!(layers & LayerBit(collider.layer))) continue;
        // Where the ray crosses the collider's height: from y 10 with direction.y -0.8 to a
        // collider at y 2 it is (2 - 10) / -0.8 = 10. A negative result lies behind the origin.
        const float distance = (collider.Node().Position().y - origin.y) / direction.y;
        if (distance < 0 || distance > maxDistance) continue;
        const vec3 point = origin + direction * distance;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!fixture->TestPoint(ToPlane(point))) continue;
            nearest = point;
            // Each hit lowers the limit, so bodies farther away are skipped and the last hit kept
            // is the nearest.
            maxDistance = distance;
        }
    }
    return nearest;
}

void Physics::Step() {
    // Static bodies follow their objects while balls lead theirs. Both parts must come before the
    // world's step, which needs the walls in place and overwrites the balls' old positions. The
    // angle stays 0 because the fixtures were built already turned.
    for (b2Body* body = simulation->world.GetBodyList(); body; body = body->GetNext()) {
        if (Rigidbody* ball = RigidbodyOf(body))
            ball->beforeStep = ball->Position();
        else if (const b2Vec2 place = ToPlane(ColliderOf(body).Node().Position());
                 place != body->GetPosition())
            body->SetTransform(place, 0);
    }
    simulation->world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    millisecondsSpent += simulation->world.GetProfile().step;
    ReportEntries();
}

// A share of 0 gives the place before the last step and 1 the place after it: from x 2 to x 4, a
// share of 0.25 gives 2.5.
void Physics::Interpolate(float share) {
    for (b2Body* body = simulation->world.GetBodyList(); body; body = body->GetNext())
        if (Rigidbody* ball = RigidbodyOf(body))
            ball->Node().SetPosition(Lerp(ball->beforeStep, ball->Position(), share));
}

b2Body& Physics::AddBody(Collider& collider) {
    b2BodyDef definition;
    definition.position = ToPlane(collider.Node().Position());
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return *simulation->world.CreateBody(&definition);
}

void Physics::RemoveBody(b2Body& body) {
    simulation->world.DestroyBody(&body);
}

// Including beats excluding, and excluding beats the layer table; one side's mask is enough. If a
// excludes b's layer but b includes a's, they meet. The table needs layers from 0 to 31.
bool Physics::Meet(const Collider& a, const Collider& b) const {
    const LayerMask aBit = LayerBit(a.layer);
    const LayerMask bBit = LayerBit(b.layer);
    if ((a.includeLayers & bBit) || (b.includeLayers & aBit)) return true;
    if ((a.excludeLayers & bBit) || (b.excludeLayers & aBit)) return false;
    return (collidesWith[static_cast<size_t>(a.layer)] & bBit) != 0;
}

void Physics::ReportEntries() {
    // An earlier listener may have switched either off, or told them to pass through each other.
    for (const auto& [trigger, visitor] : simulation->entries)
        if (trigger && visitor && trigger->IsLive() && visitor->IsLive() && Meet(*trigger, *visitor))
            Guarded([&] { trigger->triggerEntered.Raise(*visitor); });
    // Listeners can change bodies during the loop without growing this vector, since entries are
    // added only from within the world's step.
    simulation->entries.clear();
}

}  // namespace mm
