/*
 * Shows a badge while one kind of notification is on and keeps it shaking while it is visible. Dot
 * listens to the shared manager and switches its child object on or off. Enabling that child
 * starts DotGraphic's looping tween, and disabling it kills the tween.
 */
#include "widgets/dots/Dot.h"

#include "engine/core/Shared.h"
#include "engine/tween/Tween.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

DotGraphic& AddBadge(SceneObject& parent) {
    return theme::Picture(parent, "ui/red_dot").Hidden().Fill().Add<DotGraphic>();
}

}  // namespace

void Dot::OnEnable() {
    auto& dots = Shared<DotNotificationManager>();
    Listen(dots.OnChanged, *this, &Dot::UpdateGraphic);
    // Listening alone would not show a state that was set before this dot was enabled.
    UpdateGraphic(type, dots.GetData(type).has_value());
}

void Dot::UpdateGraphic(DotNotificationType value, bool isOn) {
    if (value == type) Node().Child(0).SetActive(isOn);
}

void DotGraphic::OnEnable() {
    // A shake that was killed halfway may have left another scale behind.
    Node().SetLocalScale(1);
    Sequence(*this)
        .Append(tween::ShakeScale(Node(), vec3(0.3f), 0.5f))
        .AppendInterval(2.5f)
        .SetLoops(Tween::kForever);
}

void DotGraphic::OnDisable() {
    tween::Kill(*this);
}

theme::Piece<DotGraphic> AddDotGraphic(SceneObject& parent, float size) {
    auto holder = theme::Group(parent, "Mark").Size(size).Pin(at::TopRight, -14, -14);
    return AddBadge(holder);
}

theme::Piece<Dot> AddDot(SceneObject& parent, DotNotificationType type) {
    return Instantiate(parent, "Dot", [type](SceneObject& root) -> Dot& {
        theme::Place(root).Size(52).Floating().Pin(at::TopRight, -6, -6);
        AddBadge(root);
        auto& dot = root.Add<Dot>();
        dot.type = type;
        return dot;
    });
}

}  // namespace mm
