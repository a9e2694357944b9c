/*
 * Draws the objects below the stand through a lens of its own, fitted to the graphic's rectangle.
 * The stand is made when first asked for; until then there is nothing to draw.
 */
#include "engine/render/ModelView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/ui/Painter.h"

namespace mm {

SceneObject& ModelView::Stand() {
    if (!stand) {
        stand = Node().AddChild("Stand");
        stand->SetLayer(kUiLayer);
    }
    return *stand;
}

void ModelView::Draw(Painter& painter) const {
    if (!stand) return;
    const Box box = Rect().WorldBox();
    const quat rotation = Euler(pitch, 0, 0);
    // At this distance `viewHeight` fills the field of view. The lens takes its focal length from
    // the same angle and the rectangle's height, so the two heights match at `focus`.
    const float distance = FocalLength(fieldOfView, viewHeight);
    const Lens lens{.eye = focus - rotation * kForward * distance,
                    .rotation = rotation,
                    .centre = box.Center(),
                    .focalLength = FocalLength(fieldOfView, box.Size().y),
                    .nearClip = distance / 10,
                    .farClip = distance * 10};
    Color shown = ShownColor();
    // The inset fades with the UI around it.
    shown.a *= painter.Scope().alpha;
    Shared<Stage>().DrawInset(painter.List(), *stand, lens, box.Intersect(painter.Scope().clip), shown);
}

}  // namespace mm
