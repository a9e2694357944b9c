/*
 * Builds a level display, a masked bar with a star over its left end, and hands its parts to a
 * UserInfoGUI that moves them.
 */
#include "menu/header/UserInfoGUI.h"
#include "widgets/rewards/RewardParticleTarget.h"
#include "widgets/theme/Theme.h"

namespace mm {

theme::Piece<UserInfoGUI> AddUserInfo(SceneObject& parent) {
    constexpr vec2 kBarSize{240, 56};
    constexpr float kRim = 6;
    // The end of the bar that lies under the star.
    constexpr float kCovered = 40;

    auto root = theme::Group(parent, "Level").Size(kBarSize.x + 66, 132);
    auto& info = root.Add<UserInfoGUI>();
    info.levelUpCue = AudioCue("level_up");

    auto bar = theme::Picture(root, "ui/bar_back").At(at::Right).Size(kBarSize.x, kBarSize.y);
    auto fill =
        theme::Picture(theme::Group(bar, "Track").Fill(kRim).Masked(), "ui/bar_fill").Fill().Tint(theme::kGo);
    bar->borderFollowsHeight = fill->borderFollowsHeight = true;
    info.expSlider = fill;
    // Empty is 40 + 6 - 240 = -194. The fill is 240 - 12 = 228 wide, so 34 of it stays in view and
    // ends at 40 from the bar's edge, just under the star.
    info.expSliderRange = {kCovered + kRim - kBarSize.x, 0};

    auto star = theme::Icon(root, "icons/level_star", 140).Pin(at::Left, 64, 4);
    AddRewardTarget(star, ItemType::Exp);
    info.levelText = theme::Text(star, "", {52}).At(0, -6).Size(84, 64);
    return info;
}

}  // namespace mm
