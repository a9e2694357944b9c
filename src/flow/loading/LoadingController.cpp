/*
 * Switches overlays on and off by id, which is their index in the controllers list, and sets the
 * shield and the canvas order. The static methods work on the single instance. On and Off change
 * an overlay's own state; LateUpdate then brings the activity of its object in line with that
 * state.
 */
#include "flow/loading/LoadingController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/ErrorHandle.h"

namespace mm {

Ref<BaseLoadingTypeController> LoadingController::LoadingOn(int id) {
    const auto overlay = Overlay(id);
    if (overlay) overlay->On();
    return overlay;
}

Ref<BaseLoadingTypeController> LoadingController::LoadingOff(int id) {
    const auto overlay = Overlay(id);
    if (overlay) overlay->Off();
    return overlay;
}

bool LoadingController::IsShow() {
    return Instance() && std::ranges::any_of(Instance()->controllers,
                                             [](const auto& overlay) { return overlay->IsShow(); });
}

void LoadingController::RegisterControllers(bool append,
                                            const std::vector<Ref<BaseLoadingTypeController>>& overlays) {
    if (!Instance()) return;
    auto& all = Instance()->controllers;
    // Appended overlays continue the ids: after two existing ones, the first new one gets 2.
    // Otherwise the ids start again at 0.
    if (!append) all.clear();
    all.insert(all.end(), overlays.begin(), overlays.end());
}

void LoadingController::SetTransparent(bool isOn) {
    if (Instance()) Instance()->transparent->SetEnabled(isOn);
}

void LoadingController::SetSortingOrder(int order) {
    if (Instance()) Instance()->Node().Get<Canvas>().sortingOrder = order;
}

Ref<BaseLoadingTypeController> LoadingController::Overlay(int id) {
    if (!Instance()) return nullptr;
    const auto& all = Instance()->controllers;
    // The signed size lets a negative id fail the test. With four overlays, 0 to 3 are found,
    // while -1 and 4 are logged and give null.
    if (id >= 0 && id < std::ssize(all)) return all[static_cast<size_t>(id)];
    ErrorHandle::LogError(fmt::format("Loading controller not exits id {0}", id));
    return nullptr;
}

void LoadingController::OnCreate() {
    SingletonStillDestroy::OnCreate();
    transparent = Node().Get<Image>();
    transparent->raycastTarget = true;
    // The shield starts off. Only the image's enabled state is switched later; its raycastTarget
    // stays on.
    transparent->SetEnabled(false);
}

void LoadingController::LateUpdate() {
    for (const auto& overlay : controllers)
        if (overlay->IsShow() != overlay->Node().IsActive()) overlay->Node().SetActive(overlay->IsShow());
}

}  // namespace mm
