/*
 * Draws a short message as a canvas of its own and offers it to the Android bridge as a class. A
 * call of makeText yields a proxy that holds the text, and its show ends in ShowLocalToast, as a
 * direct call does. One shared reference tracks the toast on screen, and a detached task fades and
 * destroys it.
 */
#include "services/overlay/LocalToast.h"

#include "engine/core/Shared.h"
#include "engine/ui/UiTweens.h"
#include "services/android/LocalAndroidBridge.h"
#include "services/overlay/Overlay.h"

namespace mm {
namespace {

constexpr const char* kToastClass = "android.widget.Toast";
constexpr float kShownTime = 2;
constexpr float kFadeTime = 0.2f;

struct CurrentToast {
    Ref<SceneObject> root;
};

// Runs in real time, so a paused game does not keep the toast up: 0.2 + 2 + 0.2 = 2.4 seconds in
// all.
Task<> ShowAndFade(CanvasGroup& group) {
    group.alpha = 0;
    co_await tween::Fade(group, 1, kFadeTime).SetRealTime();
    co_await RealSeconds(kShownTime);
    co_await tween::Fade(group, 0, kFadeTime).SetRealTime();
    group.Node().Destroy();
}

// makeText(context, text, duration)
AndroidValue MakeText(const AndroidArguments& arguments) {
    // Null for a wrong number of arguments as well as for a second one that is not a string. The
    // duration is not read.
    const std::string* text = arguments.size() == 3 ? std::get_if<std::string>(&arguments[1]) : nullptr;
    if (!text) throw AndroidError("Toast.makeText needs a context, a text and a duration");
    auto toast = std::make_shared<AndroidProxy>(kToastClass);
    // bind_front stores a copy of the text, so show still works after the arguments are gone.
    toast->On("show", std::bind_front(ShowLocalToast, *text));
    return toast;
}

}  // namespace

void ShowLocalToast(const std::string& text) {
    using namespace overlay;
    constexpr float kPadding = 120;
    SceneObject& root = NewCanvas("PlatformToast", Layer::Toast);
    // Stores the new toast and destroys the one before in a single step; the first toast finds
    // none.
    if (const auto previous = std::exchange(Shared<CurrentToast>().root, root)) previous->Destroy();

    Image& pill = Picture(root, "ui/panel_cream", {{0, 440}, {0, 124}, at::Bottom});
    const Label& label = Text(pill.Node(), text, 46, kInk, {{0, 4}, {900, 100}});
    // The pill starts with no width because that depends on the text: a label that prefers 500
    // gives 500 + 120 = 620. The height stays 124.
    pill.Rect().SetSizeDelta({label.PreferredWidth() + kPadding, pill.Rect().SizeDelta().y});
    root.SetActive(true);
    ShowAndFade(root.Add<CanvasGroup>()).Detach();
}

void InstallLocalToast(LocalAndroidBridge& bridge) {
    auto toastClass = std::make_shared<AndroidProxy>(kToastClass);
    toastClass->Define("makeText", MakeText);
    bridge.Install(toastClass);
}

}  // namespace mm
