#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

namespace mm {

class RenderPass;

// Something that cameras draw. Disable it to hide it.
class Renderer : public Component {
public:
    // Among things that blend, a higher order is drawn later; within an order, the farthest comes first.
    int sortingOrder = 0;

    // Changes nothing: a frame may go undrawn.
    virtual void Draw(RenderPass& pass) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t placeOnStage = 0;
};

}  // namespace mm
