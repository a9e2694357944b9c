/*
 * Runs a row of tabs and the pages that belong to them. A click on a tab's button reaches
 * performClick, which hands the tab's Index to changeTab of its group. The group then announces
 * the choice if asked, starts a slide, switches the pages and last updates the pressed state of
 * its tabs. Its OnCreate has to come before the clicks, because a tab without a parent ignores
 * them.
 */
#include "toolkit/widgets/VexoTab.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "toolkit/widgets/PickerSource.h"
#include "toolkit/widgets/UIElement.h"

namespace mm {

void VexoTab::SetPressed(bool value) {
    // Setting the same state again stops here, so the events mark real changes only.
    if (std::exchange(pressed, value) == value) return;
    if (colorActive) ImageSkin().color = pressed ? colorPressed : colorNormal;
    if (pressedSprite2D && normalSprite2D) ImageSkin().sprite = pressed ? pressedSprite2D : normalSprite2D;
    (pressed ? eventOnPressed : eventOnUnPress).Raise(Index);
    doSomeThingOnPressed();
}

void VexoTab::performClick() {
    if (parentTab) parentTab->changeTab(Index, true, false);
}

void VexoTab::RegisterClickTab() {
    // Dropping the old subscription first lets this be called again without stacking a second one.
    UnregisterClick();
    ButtonTab().onClick.Subscribe(*this, &VexoTab::performClick);
}

void VexoGroupTab::changeTab(int index, bool performAction, bool imediately) {
    if (performAction) onChooseIndex.Raise(index);
    // Has to come before currentTab changes, since Slide reads the old value to find the page that
    // leaves and the direction.
    if (pageSwapTween && index != currentTab && Page(index) && !imediately) Slide(index);
    currentTab = index;

    for (int i = 0; i < std::ssize(groupLayer); ++i)
        if (i != index && Page(i)) HidePage(*Page(i));
    if (Page(index)) ShowPage(*Page(index));
    for (int i = 0; i < std::ssize(groupTab); ++i) {
        VexoTab& tab = *groupTab[static_cast<size_t>(i)];
        tab.SetPressed(i == index);
        if (i == index && bringToFrontOnSelect) tab.Node().SetAsLastSibling();
    }
}

void VexoGroupTab::OnCreate() {
    for (int index = 0; const Ref<VexoTab>& tab : groupTab) {
        tab->parentTab = this;
        tab->Index = index++;
    }
}

SceneObject* VexoGroupTab::Page(int index) const {
    const Ref<SceneObject>* page = Picked(groupLayer, index);
    return page ? page->Get() : nullptr;
}

void VexoGroupTab::Slide(int index) const {
    constexpr float kSeconds = 0.4f;
    const vec3 center = viewPort->Node().Position();
    // A higher index comes in from the right. From tab 0 to tab 2 in a port 1000 wide, the shift
    // is -1000: the new page starts at center + 1000 and the old one ends at center - 1000.
    const vec3 shift{viewPort->WorldBox().Size().x * (currentTab > index ? 1.0f : -1.0f), 0, 0};
    const auto slide = [](SceneObject& page, vec3 to) {
        // Otherwise a quick second choice would leave two moves pulling at one page.
        tween::Kill(page);
        tween::Move(page, to, kSeconds).SetEase(Ease::OutExpo);
    };
    slide(Page(index)->SetPosition(center - shift), center);
    if (Page(currentTab)) slide(*Page(currentTab), center + shift);
}

void VexoGroupTab::ShowPage(SceneObject& page) const {
    // Needed even for a page that is activated next, since an earlier hide may have left its group
    // at alpha 0 or its canvas off.
    SwitchInPlace(page, true);
    if (auto* element = page.Find<UIElement>())
        element->Show();
    else
        page.SetActive(true);
}

void VexoGroupTab::HidePage(SceneObject& page) const {
    // An active UIElement plays its own close and is not switched in place.
    if (auto* element = page.Find<UIElement>(); element && page.IsActive())
        element->Close();
    else if (!SwitchInPlace(page, false))
        page.SetActive(false);
}

// False for a page that can only be hidden by deactivating it.
bool VexoGroupTab::SwitchInPlace(SceneObject& page, bool shown) const {
    if (auto* group = page.Find<CanvasGroup>(); group && useCanvasGroupHide) {
        group->alpha = shown ? 1 : 0;
        group->blocksRaycasts = shown;
        group->SetInteractable(shown);
        return true;
    }
    if (auto* canvas = page.Find<Canvas>(); canvas && useCanvas) {
        canvas->SetEnabled(shown);
        return true;
    }
    return false;
}

}  // namespace mm
