#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "menu/frame/BasePage.h"
#include "toolkit/widgets/ExButton.h"
#include "widgets/tutorial/TutorialBuilder.h"

namespace mm {

// A tab, which grows wider and shows its title as it is selected.
class ToolbarButton final : public ExButton {
public:
    // 1 is the selected look, 0 the other. Each pair below holds a value for 0 and one for 1.
    float progress = 1;
    vec2 buttonRectSizeX{178.5f, 281.5f};
    vec2 iconPosY{35.59717f, 101.5869f};
    vec2 iconSize{108, 189};

    Ref<Label> titleText;
    Ref<RectTransform> iconRect;
    Ref<RectTransform> backGroundRect;

    void UpdateGraphic(float value);
    // How far the title has appeared and the background has risen.
    float GetBackgroundProgress() const;
    void SetBackgroundActive(bool isActive) { backGroundRect->Node().SetActive(isActive); }

private:
    void OnCreate() override { UpdateGraphic(progress); }
};

// The tab bar of the main menu.
class MainMenuToolbar final : public Component {
public:
    // The hero page opens once this many chapters are cleared.
    static constexpr int kHeroChapter = 5;

    std::array<Ref<ToolbarButton>, kPageCount> buttons;
    Event<int> onOpenPage;

    // The one on the screen, or null.
    static MainMenuToolbar* Find();
    static bool IsLocked(int page);

    // As a tap on that tab.
    void OpenPage(int page);
    RectTransform& GetRectIcon(int page) const { return *Button(page).iconRect; }
    // A tutorial step that points at a tab and opens its page, for the caller to add to and build.
    TutorialBuilder FocusTab(int page);

private:
    void OnCreate() override;
    ToolbarButton& Button(int page) const { return *buttons.at(static_cast<size_t>(page)); }
    void AnimateChange(ToolbarButton& previous, ToolbarButton& next);

    int currentPage = kHomePage;
    // Game time before which taps are ignored.
    double timeDelayClick = 0;
};

}  // namespace mm
