#pragma once

#include <vector>

#include "engine/render/RenderPass.h"

namespace mm {

class Camera;
class Renderer;
class SceneObject;

// The live cameras and renderers, and the drawing of the one through the other: `Shared<Stage>()`.
class Stage {
public:
    // The world, as the base camera and its stack see it.
    void DrawWorld(DrawList& list);
    // What is below `root`, over what the list holds so far. The lens stands in the space of `root`.
    void DrawInset(DrawList& list, const SceneObject& root, const Lens& lens, Box clip, Color tint);

private:
    friend class Camera;
    friend class Renderer;

    struct Queued {
        const Renderer* renderer;
        int order;
        float distance;
        size_t sequence;
    };

    template <class Filter>
    void DrawRenderers(Filter isShown);

    std::vector<const Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Queued> queue;
    RenderPass pass;
};

}  // namespace mm
