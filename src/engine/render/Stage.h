#pragma once

#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/ui/Ui.h"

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
    // The labels of the world canvases that the base camera sees.
    std::vector<Ui::Sighting> VisibleTexts() const;

private:
    friend class Camera;
    friend class Renderer;

    struct Queued {
        const Renderer* renderer;
        int order;
        float distance;
        size_t sequence;
    };

    const Camera* BaseCamera() const;
    template <class Filter>
    void DrawRenderers(Filter isShown);

    std::vector<const Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Queued> queue;
    RenderPass pass;
};

}  // namespace mm
