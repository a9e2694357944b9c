/*
 * Sets up the canvas that toasts appear on, together with its manager. BuildToast is handed over
 * as a recipe and runs later, whenever the manager has no idle toast to use again.
 */
#include "widgets/theme/Theme.h"
#include "widgets/toast/ToastManager.h"

namespace mm {
namespace {

// Above every screen and popup, below the loading overlays.
constexpr int kSortingOrder = 95;

ToastDynamicText& BuildToast(SceneObject& root) {
    theme::Place(root).Width(960).Fader().blocksRaycasts = false;
    theme::Panel(root, "ui/panel_cream").Fill();
    auto& toast = root.Add<ToastDynamicText>();
    toast.text = theme::Text(root, "", {50, theme::kInk, false}).Wrap().Fill({44, 0, 44, 10});
    // Room above and below the words: a label 60 high makes a toast of 136.
    toast.offsetHeight = 76;
    return toast;
}

}  // namespace

ToastManager& AddToastManager(SceneObject& scene) {
    return Instantiate(scene, "Toasts", [](SceneObject& root) -> ToastManager& {
        theme::ScreenCanvas(root, kSortingOrder);
        auto& manager = root.Add<ToastManager>();
        manager.dynamicTextPrefab = BuildToast;
        manager.notEnoughCue = AudioCue("not_enough");
        return manager;
    });
}

}  // namespace mm
