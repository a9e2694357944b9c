#pragma once

#include <vector>

#include "flow/loading/LoadingOverlays.h"
#include "toolkit/singleton/Singleton.h"

namespace mm {

class Image;

// The ids of the game's overlays.
enum class LoadingType { Transparent, Progress, Waiting, Fade };

// Keeps the overlays and the input shield, on a canvas above the views. Its own object carries that canvas
// and the shield's image. Before it exists, all of its operations do nothing.
class LoadingController final : public SingletonStillDestroy<LoadingController> {
public:
    // By id.
    std::vector<Ref<BaseLoadingTypeController>> controllers;

    // Both give the overlay, or none for an id that has none.
    static Ref<BaseLoadingTypeController> LoadingOn(int id);
    static Ref<BaseLoadingTypeController> LoadingOff(int id);
    // Whether any overlay is shown.
    static bool IsShow();
    static void RegisterControllers(bool append, const std::vector<Ref<BaseLoadingTypeController>>& overlays);

    // The input shield.
    static void EnableTransparent() { SetTransparent(true); }
    static void DisableTransparent() { SetTransparent(false); }
    static void SetSortingOrder(int order);

private:
    static Ref<BaseLoadingTypeController> Overlay(int id);
    static void SetTransparent(bool isOn);

    void OnCreate() override;
    void LateUpdate() override;

    Ref<Image> transparent;
};

}  // namespace mm
