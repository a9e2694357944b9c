#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/physics/Collider.h"

namespace mm {

// The simulation of all live colliders, in the world's x-z plane. Reach it with Shared<Physics>().
class Physics {
public:
    static constexpr int kVelocityIterations = 6;
    static constexpr int kPositionIterations = 3;

    Physics();
    ~Physics();

    void SetGravity(vec3 acceleration);
    // Layers pass through each other until they are told to collide.
    void MakeLayersCollide(int a, int b);

    // The nearest point at which a ray meets a collider of those layers, each lying flat at its object's
    // height. `direction` has length 1.
    std::optional<vec3> Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask layers) const;

    // For the engine: one fixed step, and the placing of the bodies' objects at a share of the last one.
    void Step();
    void Interpolate(float share);
    // In the simulation itself, since the launch.
    double MillisecondsSpent() const { return millisecondsSpent; }

private:
    friend class Collider;
    class Simulation;

    int NextInstanceId() { return ++lastInstanceId; }
    b2Body& AddBody(Collider& collider);
    void RemoveBody(b2Body& body);
    bool Meet(const Collider& a, const Collider& b) const;
    void ReportEntries();

    std::unique_ptr<Simulation> simulation;
    std::array<LayerMask, 32> collidesWith{};
    int lastInstanceId = 0;
    double millisecondsSpent = 0;
};

}  // namespace mm
