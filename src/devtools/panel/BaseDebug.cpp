/*
 * Keeps each panel's drawn box and its blocker, a clear image on a shared canvas, in the same
 * place. Taps are counted in Update, and the third quick one flips the panel through SetEnableGUI;
 * OnGUI then draws only while it is enabled. OnCreate must have run first, since it makes the
 * blocker that both use.
 */
#include "devtools/panel/BaseDebug.h"

#include "devtools/environment/Environment.h"
#include "engine/core/Time.h"
#include "engine/device/Devices.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace mm {
namespace {

using DebugStyles::dSize;

constexpr int kSortingOrder = 1000;
constexpr float kScrollBarWidth = 30;
constexpr double kQuickTap = 0.5;
constexpr int kTapsToToggle = 3;
constexpr float kSlideSeconds = 0.2f;

// Carries the blockers of all panels. It has no scaler, so its units are pixels.
struct DebugCanvas {
    // `object` is initialised before this body runs, though it is declared below it.
    DebugCanvas() { object->Add<Canvas>().sortingOrder = kSortingOrder; }

    Ref<SceneObject> object = Shared<World>().Persistent().AddChild("[Debug Canvas]");
};

}  // namespace

void BaseDebug::SetEnableGUI(bool value) {
    enableGUI = value;
    blocker->SetActive(value);
}

void BaseDebug::OnGUI(Gui& gui) {
    if (!enableGUI) return;
    const float width = GetWidth() > 0 ? GetWidth() : static_cast<float>(Screen().Size().x) - offset.x;
    const vec2 size(width, GetHeight());
    // Below what the safe area leaves out at the top, such as a notch.
    const vec2 corner = offset + vec2(0, static_cast<float>(Screen().Size().y) - Screen().SafeArea().max.y);
    // The GUI counts y downwards and the canvas upwards, hence the minus. With a screen 2400 high
    // whose safe area ends at 2300, a panel without offset starts 100 pixels down.
    blocker->Rect().SetAnchoredPosition({corner.x, -corner.y}).SetSizeDelta(size);
    gui.Group({corner.x, corner.y, size.x, size.y}, [&] {
        gui.ScrollView({0, 0, size.x, size.y}, scrollPosition, {width, GetContentHeight()},
                       dSize(kScrollBarWidth), [&] { DrawGUI(gui, {0, 0, width, GetContentHeight()}); });
    });
}

void BaseDebug::OnCreate() {
    blocker = Shared<DebugCanvas>().object->AddChild("Debug Image", false);
    blocker->Rect().SetAnchor(at::TopLeft).SetPivot(at::TopLeft);
    Image& image = blocker->Add<Image>();
    image.color = kClear;
    image.raycastTarget = true;
}

void BaseDebug::OnDestroy() {
    // The blocker hangs under the shared canvas, not under the panel, so it has to be destroyed
    // separately.
    if (blocker) blocker->Destroy();
}

void OpenByClickDebug::DrawGUI(Gui& gui, GuiRect content) {
    const float side = dSize(DebugStyles::kRowHeight);
    if (gui.Button({content.width - dSize(75), dSize(35), side, side}, "X", DebugStyles::ButtonStyle()))
        SetEnableGUI(false);
}

Task<> OpenByClickDebug::IEVisibility(vec2 start, vec2 end) {
    offset = start;
    co_await tween::Value(*this, start, end, kSlideSeconds, [this](vec2 value) {
        offset = value;
    }).SetEase(Ease::OutSine);
}

void OpenByClickDebug::TimeTap(double time) {
    // Taps at 10.0, 10.3 and 10.6 count 1, 2, 3; one at 11.2 would start again at 1.
    countTap = time - std::exchange(timeTap, time) < kQuickTap ? countTap + 1 : 1;
}

void OpenByClickDebug::Update() {
    if (!Shared<Input>().WasPressed() || !ClickRect().Contains(Gui::Pointer())) return;
    TimeTap(Time::Now());
    if (countTap < kTapsToToggle) return;
    // A fourth quick tap thus starts a new count instead of flipping the panel straight back.
    countTap = 0;
    SetEnableGUI(!IsGUIEnabled());
    if (IsGUIEnabled()) OnVisibility();
}

void SceneDebug::OnCreate() {
    OpenByClickDebug::OnCreate();
    Environment::Initialization();
}

}  // namespace mm
