#pragma once

#include <vector>

#include "engine/particles/Effect.h"
#include "engine/render/Renderer.h"

namespace mm {

// A ribbon that follows its object through the world and narrows to nothing. Disabling it wipes it.
class TrailRenderer : public Renderer {
public:
    // How long a piece of it lasts, in game time.
    float seconds = 0.2f;
    float width = 0.15f;
    // From the head to the tail.
    Gradient colors{kWhite, Color(1, 1, 1, 0)};
    float additive = 0;
    bool emitting = true;

    // For an object that jumps: no ribbon joins the two places.
    void Clear() { points.clear(); }

    void Draw(RenderPass& pass) const override;

protected:
    void OnDisable() override;

private:
    struct Point {
        vec3 position;
        float age;
    };

    void LateUpdate() override;

    // The oldest first.
    std::vector<Point> points;
};

}  // namespace mm
