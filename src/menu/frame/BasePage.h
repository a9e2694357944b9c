#pragma once

#include "engine/ui/Effects.h"

namespace mm {

class MainMenuBackground;

// The pages of the main menu, in the order of their tabs.
enum MenuPage { kShopPage, kInventoryPage, kHomePage, kHeroPage, kUpgradePage, kPageCount };

// One page of the main menu. Its object fills the room between the header and the tab bar, and is active
// only while the page is open: Preset, ShowTutorialIfNeed and SetActive(false) also reach a page that has
// never been created.
class BasePage : public Component {
public:
    static constexpr float kSlideSeconds = 0.25f;
    // That of a phone. On a wider screen the contents keep to it, in the middle.
    static constexpr float kWidth = 1080;

    GradientColors gradient;
    // Which picture the background shows. A negative value shows the chapter map instead.
    int backgroundValue = -1;
    Ref<MainMenuBackground> background;

    // Every page is told at each change of page.
    virtual void SetActive(bool isOpen) = 0;
    // Once, before the menu is seen: the time to set red dots.
    virtual void Preset() {}
    // The open page is on top again.
    virtual void OnReFocus() {}
    // Starts the page's tutorial if that is due, and says whether it did.
    virtual bool ShowTutorialIfNeed() { return false; }

    // Slides the page in, over its background.
    void MoveAnimation(bool fromRight);
};

}  // namespace mm
