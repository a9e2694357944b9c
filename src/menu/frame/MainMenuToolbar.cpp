/*
 * Runs the tab bar: a tap or a tutorial step ends in OpenPage, which refuses locked pages,
 * animates the two tabs involved and raises onOpenPage for the view. Each tab draws itself from
 * one progress value between 0 and 1, so an animation only has to feed it numbers. The toolbar
 * keeps its own currentPage, apart from the view's, and OpenPage is where it changes.
 */
#include "menu/frame/MainMenuToolbar.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "model/save/UserData.h"
#include "widgets/toast/ToastManager.h"

namespace mm {
namespace {

constexpr float kTapInterval = 0.2f;
// The progress from which a tab's title appears and its background rises.
constexpr float kTitleFrom = 0.4f;
constexpr vec2 kLowBackground{25, 184.63f}, kHighBackground{25, 230};

}  // namespace

void ToolbarButton::UpdateGraphic(float value) {
    progress = value;
    const auto between = [this](vec2 ends) { return Lerp(ends.x, ends.y, Clamp01(progress)); };
    const float title = GetBackgroundProgress();

    Node().Get<LayoutElement>().minWidth = between(buttonRectSizeX);
    titleText->color.a = title;
    iconRect->SetAnchoredPosition({0, between(iconPosY)}).SetSizeDelta(vec2(between(iconSize)));
    backGroundRect->SetSizeDelta(Lerp(kLowBackground, kHighBackground, title));
}

float ToolbarButton::GetBackgroundProgress() const {
    // At a progress of 0.7 this gives 0.3 / 0.6, or 0.5; up to 0.4 it stays 0.
    return Clamp01((progress - kTitleFrom) / (1 - kTitleFrom));
}

MainMenuToolbar* MainMenuToolbar::Find() {
    return Shared<World>().FindLive<MainMenuToolbar>();
}

bool MainMenuToolbar::IsLocked(int page) {
    return page == kHeroPage && Shared<PlayerData>().GetRPG().ChapterIndex < kHeroChapter;
}

void MainMenuToolbar::OnCreate() {
    for (int page = 0; page < kPageCount; ++page)
        Button(page).onClick.Subscribe(*this, [this, page] { OpenPage(page); });
}

void MainMenuToolbar::OpenPage(int page) {
    // Comes before the tap interval, so a locked tab answers each tap with its message.
    if (IsLocked(page))
        return ToastManager::Dynamic("Clear chapter 5 to unlock this feature", AudioType::NotEnough);
    if (Time::Now() < timeDelayClick || page == currentPage) return;
    timeDelayClick = Time::Now() + kTapInterval;
    // Needs the old currentPage, so it comes before the assignment.
    AnimateChange(Button(currentPage), Button(page));
    currentPage = page;
    onOpenPage.Raise(page);
}

TutorialBuilder MainMenuToolbar::FocusTab(int page) {
    return TutorialBuilder::RectangleFocus(GetRectIcon(page))
        .PosTargetOffset(0, 60)
        .ClickSize(175, 150)
        .FocusSize(175, 150)
        .OnClick(Bind(*this, [this, page] { OpenPage(page); }));
}

void MainMenuToolbar::AnimateChange(ToolbarButton& previous, ToolbarButton& next) {
    // A change that was only killed would leave a third tab half selected.
    tween::Complete(*this);
    previous.SetBackgroundActive(false);
    next.SetBackgroundActive(true);
    // The two values add up to 1, so the minimum widths of both tabs add up to 178.5 + 281.5 = 460
    // throughout, and the rest of the bar keeps its share.
    tween::Progress(*this, BasePage::kSlideSeconds, [&previous, &next](float progress) {
        previous.UpdateGraphic(1 - progress);
        next.UpdateGraphic(progress);
    });
}

}  // namespace mm
