/*
 * Builds the scene that starts the game: a loader that is told which scene and text settings to
 * fetch, and a canvas with the title picture.
 */
#include "app/boot/BootLayout.h"

#include "app/Catalogue.h"
#include "app/boot/InitializationLoader.h"
#include "app/loading/LoadingLayout.h"
#include "widgets/theme/Theme.h"

namespace mm {

void BuildBootScene(SceneObject& scene) {
    auto& loader = scene.AddChild("Loader").Add<InitializationLoader>();
    loader.managerPath = kManagersScene;
    loader.textSettingsPath = kTextSettings;

    SceneObject& screen = theme::ScreenCanvas(scene.AddChild("Canvas"));
    BuildTitlePicture(screen);
    // The popup is built only when the loader reports a failure.
    loader.onFailed.Subscribe(screen, [&screen](std::string_view reason) {
        Instantiate(screen, "Failure", [reason](SceneObject& root) {
            theme::Text(theme::Popup(theme::Place(root).Fill(), "Cannot start"), reason).Wrap().Width(780);
        });
    });
}

}  // namespace mm
