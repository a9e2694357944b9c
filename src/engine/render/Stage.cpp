/*
 * Draws the enabled renderers through cameras or a given lens. Each view runs the same way: begin
 * the shared pass, queue and sort the renderers that a filter lets through, let each draw into the
 * pass, end it. The world goes through the base camera and then its live overlays; an inset takes
 * one object's tree. As pass and queue are members, one view must end before the next begins.
 */
#include "engine/render/Stage.h"

#include <glm/matrix.hpp>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/device/Devices.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Label.h"

namespace mm {

template <class Filter>
void Stage::DrawRenderers(Filter isShown) {
    queue.clear();
    for (const Renderer* renderer : renderers)
        if (isShown(renderer->Node()))
            queue.push_back(
                {renderer, renderer->sortingOrder, pass.DistanceTo(renderer->Node()), queue.size()});
    // Order rises, distance falls because a and b change sides there, and the place in the queue
    // settles ties, as std::sort is not stable. Order 0 at 9 units goes before order 0 at 5, and
    // order 1 at 20 after both.
    std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
        return std::tie(a.order, b.distance, a.sequence) < std::tie(b.order, a.distance, b.sequence);
    });
    for (const Queued& queued : queue)
        Guarded([&] { queued.renderer->Draw(pass); });
}

const Camera* Stage::BaseCamera() const {
    // The last camera in the list that is no overlay wins.
    const auto base =
        std::find_if(cameras.rbegin(), cameras.rend(), [](auto* one) { return !one->isOverlay; });
    return base == cameras.rend() ? nullptr : *base;
}

std::vector<Ui::Sighting> Stage::VisibleTexts() const {
    std::vector<Ui::Sighting> texts;
    const Camera* base = BaseCamera();
    for (const Renderer* renderer : renderers) {
        if (!base || !dynamic_cast<const WorldCanvas*>(renderer)) continue;
        for (const Label* label : renderer->Node().FindAllInChildren<Label>()) {
            const vec3 point = base->WorldToScreenPoint(label->Node().Position());
            if (label->IsLive() && label->color.a > 0 && !label->Text().empty() && point.z > 0 &&
                Box{vec2(0), Screen().Size()}.Contains(point))
                texts.push_back({label->Node().name, label->PlainText(), point});
        }
    }
    return texts;
}

void Stage::DrawWorld(DrawList& list) {
    const Camera* base = BaseCamera();
    if (!base) return;

    const Box screen{vec2(0), list.screenSize};
    list.background = {vec3(base->background), 1};
    list.commands.emplace_back(DrawList::Begin3D{screen, list.background});
    const auto drawThrough = [&](const Camera& camera) {
        pass.Begin(list, camera.CurrentLens(), screen);
        // Bit n of the mask stands for layer n: a mask of 5 shows layers 0 and 2.
        DrawRenderers([&](const SceneObject& object) { return camera.cullingMask >> object.Layer() & 1; });
        pass.End();
    };
    drawThrough(*base);
    for (const Ref<Camera>& overlay : base->stack)
        if (overlay && overlay->IsLive()) drawThrough(*overlay);
    list.Close3D();
}

void Stage::DrawInset(DrawList& list, const SceneObject& root, const Lens& lens, Box clip, Color tint) {
    // A root scaled to zero has no inverse to take the world into its space.
    if (clip.IsEmpty() || glm::determinant(root.WorldMatrix()) == 0) return;
    list.commands.emplace_back(DrawList::Begin3D{clip, kClear, tint});
    pass.Begin(list, lens, clip, glm::inverse(root.WorldMatrix()));
    DrawRenderers([&](const SceneObject& object) { return &object == &root || object.IsBelow(root); });
    pass.End();
    list.Close3D();
}

}  // namespace mm
