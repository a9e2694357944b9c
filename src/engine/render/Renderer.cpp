/*
 * Keeps a renderer in the stage's list while it is enabled; each remembers its index, so the last
 * one can fill a gap without a search.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Shared.h"
#include "engine/render/Stage.h"

namespace mm {

void Renderer::OnEnable() {
    auto& renderers = Shared<Stage>().renderers;
    placeOnStage = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    auto& renderers = Shared<Stage>().renderers;
    renderers.back()->placeOnStage = placeOnStage;
    renderers[placeOnStage] = renderers.back();
    renderers.pop_back();
}

}  // namespace mm
