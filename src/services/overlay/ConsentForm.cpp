/*
 * Builds the question about ads as a canvas and hands the player's choice to a callback. Show
 * creates the whole form and stores the callback in it. A tap on either button goes through
 * Answer, which closes the form before it calls back.
 */
#include "services/overlay/ConsentForm.h"

#include "services/overlay/Overlay.h"

namespace mm {

void ConsentForm::Show(std::function<void(bool)> answered) {
    using namespace overlay;
    auto& form = NewCanvas("ConsentForm", Layer::Consent).Add<ConsentForm>();
    form.answered = std::move(answered);
    Backdrop(form.Node(), {vec3(kInk), 0.85f});

    SceneObject& panel = Picture(form.Node(), "ui/panel_light", {{0, 0}, {920, 1000}}).Node();
    Title(panel, "Ads and your privacy", 72, {{0, 390}, {840, 100}});
    SceneObject& page = Picture(panel, "ui/panel_cream", {{0, 40}, {830, 540}}).Node();
    Picture(page, "icons/ad", {{0, 160}, {130, 130}}).preserveAspect = true;
    Text(page,
         "Ads pay for extra rewards in this game. Ad partners use your device's ID to choose them."
         "\n\nMay the game show you ads?",
         44, kInk, {{0, -70}, {730, 320}});

    // Centres at -215 and 215 with a width of 400 leave a gap of 30, and the outer edges at 415
    // line up with the 830 wide page.
    const auto addButton = [&](const char* name, const char* text, Sprite sprite, float x, bool allowed) {
        Image& button = Picture(panel, sprite, {{x, -355}, {400, 150}});
        Title(button.Node(), text, 56, {{0, 8}, {380, 100}});
        // The handler outlives Show, so it copies allowed and refers to the form, on whose canvas
        // the button sits.
        OnTap(button, name, [&form, allowed] { form.Answer(allowed); });
    };
    addButton("ConsentDecline", "Not now", "ui/button_danger", -215, false);
    addButton("ConsentAccept", "Allow ads", "ui/button_go", 215, true);
    form.Node().SetActive(true);
}

void ConsentForm::Answer(bool allowed) {
    // Hidden first, so that the form is gone from view by the time the callback runs.
    Node().SetActive(false);
    Node().Destroy();
    answered(allowed);
}

}  // namespace mm
