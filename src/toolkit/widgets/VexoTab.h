#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "toolkit/widgets/ExButton.h"

namespace mm {

class VexoGroupTab;

// Makes a tab of the button on its object.
class VexoTab : public Component {
public:
    bool colorActive = true;
    Color colorNormal = kWhite;
    Color colorPressed = kWhite;
    // Used only when both are set.
    Sprite normalSprite2D;
    Sprite pressedSprite2D;
    // With the index.
    Event<int> eventOnPressed;
    Event<int> eventOnUnPress;
    // The group sets these two for the tabs that it lists.
    Ref<VexoGroupTab> parentTab;
    int Index = 0;

    bool Pressed() const { return pressed; }
    void SetPressed(bool value);
    void PressAnimation(std::string_view /*name*/) {}
    void UnPressAnimation(std::string_view /*name*/) {}

    void performClick();
    void RegisterClickTab();
    void UnregisterClick() { ButtonTab().onClick.Unsubscribe(*this, &VexoTab::performClick); }

    ExButton& ButtonTab() const { return Node().Get<ExButton>(); }
    Image& ImageSkin() const { return *ButtonTab().targetGraphic.As<Image>(); }

protected:
    void OnCreate() override { RegisterClickTab(); }
    // After every change of Pressed.
    virtual void doSomeThingOnPressed() {}

private:
    bool pressed = false;
};

// Shows the page of the chosen tab and hides the others.
class VexoGroupTab final : public Component {
public:
    std::vector<Ref<VexoTab>> groupTab;
    // The pages, in the order of the tabs.
    std::vector<Ref<SceneObject>> groupLayer;
    // Slides the pages through the view port.
    bool pageSwapTween = false;
    Ref<RectTransform> viewPort;
    bool bringToFrontOnSelect = false;
    // Hide a page by its canvas group, or else by its canvas, rather than by deactivating it.
    bool useCanvasGroupHide = false;
    bool useCanvas = false;
    Event<int> onChooseIndex;
    // -1 before any is chosen.
    int currentTab = -1;

    // Raises onChooseIndex only with `performAction`.
    void changeTab(int index, bool performAction, bool imediately);

protected:
    void OnCreate() override;

private:
    SceneObject* Page(int index) const;
    void Slide(int index) const;
    void ShowPage(SceneObject& page) const;
    void HidePage(SceneObject& page) const;
    bool SwitchInPlace(SceneObject& page, bool shown) const;
};

}  // namespace mm
