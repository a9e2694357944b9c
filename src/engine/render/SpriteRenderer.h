#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace mm {

// A picture in the world. However many there are, they share one draw call with the particles and the world
// canvases, at two triangles each.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    // In the object's units, around its origin.
    vec2 size{1};
    Color color = kWhite;
    // Else it lies in its object's x-y plane.
    bool faceCamera = true;
    // Meshes in front of it hide it.
    bool occluded = true;
    bool additive = false;

    void Draw(RenderPass& pass) const override;
};

}  // namespace mm
