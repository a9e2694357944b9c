#pragma once

#include "engine/physics/Collider.h"
#include "minigame/balls/InGameConfig.h"

namespace mm {

// One ball of the drop. Its included layers are the blocks that it can still set off.
class Ball : public Object {
public:
    struct BodyInfo {
        vec3 position;
        vec3 velocity;
    };

    explicit Ball(Rigidbody& body);

    void ActiveBall(vec3 position, vec3 velocity, LayerMask includeLayer, float originScale);
    void Release();

    bool IsSameId(int id) const { return id == instanceId; }
    BodyInfo GetBodyInfo() const { return {body->Position(), body->Velocity()}; }
    void SetVelocity(vec3 velocity) { body->SetVelocity(velocity); }

    // Toggles one of the included layers and returns them all.
    LayerMask IgnoreLayer(int layer);
    void ReleaseExcludeLayer();
    // Throws the ball from rest. From then on it meets only the border, and every block anew but for those
    // on `layerBlock`.
    void SetBounce(int layerBlock, vec3 force, int borderLayer, LayerMask blockMask);

    void UpdateGraphic(float scaleUp, float maxScale);
    // One frame's nudge of a slow ball; `isZero` says that it is stuck.
    void AddForceIfVelocitySlow(bool isZero, const InGameConfig& config);

private:
    Ref<Rigidbody> body;
    int instanceId;
    float scale = 1;
    // These three last from one use of the ball to the next.
    float addSpeedDirection;
    float timeAddZero = 0;
    bool changeDirection = false;
};

}  // namespace mm
