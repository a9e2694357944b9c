/*
 * Shows a centred window with a text field and a button, and compares the text with the code in
 * the settings. A match stores the developer flag in the preferences at once. Either result closes
 * the window, as does disabling it, so another try needs a new AttachDebug.
 */
#include "devtools/unlock/BecomeDeveloperGUI.h"

#include "devtools/DebugUtility.h"
#include "engine/assets/Settings.h"
#include "engine/device/Devices.h"
#include "engine/prefs/Preferences.h"

namespace mm {
namespace {

// As shares of the screen.
constexpr vec2 kWindowSize{0.75f, 0.15f};
constexpr float kSpace = 0.015f;
// As shares of the window.
constexpr vec2 kFieldSize{0.7f, 0.45f};
constexpr vec2 kButtonSize{0.5f, 0.25f};
constexpr float kFontSize = 0.1f;

}  // namespace

void BecomeDeveloperGUI::AttachDebug(SceneObject& host) {
    if (!host.Find<BecomeDeveloperGUI>()) host.Add<BecomeDeveloperGUI>();
}

void BecomeDeveloperGUI::OnCreate() {
    const vec2 screen = Screen().Size();
    const vec2 size = screen * kWindowSize;
    const vec2 corner = (screen - size) / 2.0f;
    windowRect = {corner.x, corner.y, size.x, size.y};
}

void BecomeDeveloperGUI::OnGUI(Gui& gui) {
    const GuiStyle style{std::floor(kFontSize * windowRect.height)};
    float y = 0;
    // On a 1000 by 2000 screen the window is 750 by 300. The gap is 30, so the field takes y from
    // 30 to 165 and the button from 195 to 270.
    const auto nextCentred = [&](vec2 share) {
        const vec2 size = windowRect.Size() * share;
        y += kSpace * static_cast<float>(Screen().Size().y) + size.y;
        return GuiRect{(windowRect.width - size.x) / 2, y - size.y, size.x, size.y};
    };
    gui.Window(windowRect, [&] {
        // Must come right before the field, and only once, or the focus would be forced back there
        // at each draw.
        if (std::exchange(isFirstDraw, false)) gui.FocusNext();
        gui.TextField(nextCentred(kFieldSize), inputText, style, "AccessCode");
        if (gui.Button(nextCentred(kButtonSize), "Enter", style)) Enter();
    });
}

void BecomeDeveloperGUI::Enter() {
    // `inputText` is still read below, so this must not free the component before Enter returns.
    DestroyComponent();
    if (inputText != Settings()["developerAccessCode"].As<std::string>()) return;
    Prefs().SetInt(DebugUtility::kDeveloperKey, 1);
    Prefs().Save();
}

}  // namespace mm
