/*
 * Slides the highlight to the chosen tab and has the merge view show that type.
 */
#include "menu/merge/MergeToolbar.h"

namespace mm {

void MergeToolbar::OnClick(std::optional<GearType> type) {
    if (type == currentType) return;
    // Finishes a slide still running while currentType names the old tab, so its callback cannot
    // brighten that tab after the next line dims it.
    tween::Complete(*slider);
    CurrentGraphic().color = normalColor;
    currentType = type;

    vec3 place = slider->LocalPosition();
    place.x = slider->Parent()->InverseTransformPoint(CurrentGraphic().Node().Position()).x;
    tween::LocalMove(*slider, place, 0.15f).SetEase(Ease::InOutSine).OnComplete([this] {
        CurrentGraphic().color = activeColor;
    });
    mergeGearView->SelectedShowType(type);
}

}  // namespace mm
