/*
 * Builds the reward popup, its cells and the bursts of flying icons. BuildPopupReward hands
 * BuildItemReward to the view as a prefab, and AddRewardTarget hands BuildBurst to the target, so
 * both run later, when a cell or a burst is instantiated. Within a burst, the homing component
 * steers the icons and reports to AttractorParticle.
 */
#include "widgets/buttons/TapToAction.h"
#include "widgets/particles/AttractorParticle.h"
#include "widgets/rewards/PopupRewardView.h"
#include "widgets/rewards/RewardParticleTarget.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

// Icons fly over every screen and popup, whichever their target is on.
constexpr int kBurstSortingOrder = 90;

AttractorParticle& BuildBurst(SceneObject& root) {
    theme::Place(root);
    auto& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kBurstSortingOrder;

    auto& burst = root.Add<AttractorParticle>();
    burst.target = theme::Group(root, "Target");
    // The icons sit directly under the root because the homing component destroys its object's
    // parent at the end, which takes the canvas and the target along.
    burst.ps = AddUiEffect(theme::Group(root, "Icons"), "ui/fly");

    // They scatter first, then turn ever more sharply, so that none can circle the target.
    auto& homing = burst.ps->Node().Add<ParticleHoming>();
    homing.target = burst.target;
    // The keys go by the share of life left, so they are passed from last to first: at the default
    // 200 degrees a second, a new icon turns at 300, and at 0.8 of its life at 8000.
    homing.rotateSpeedChangeOverLifeTime = {{0.8f, 40}, {0.92f, 7}, {1, 1.5f}};
    homing.killOnReachTarget = true;
    homing.onReachTargetEvent.Subscribe(burst, &AttractorParticle::OnReachTarget);
    homing.onEnd.Subscribe(burst, &AttractorParticle::OnEnd);
    return burst;
}

}  // namespace

RewardParticleTarget& AddRewardTarget(SceneObject& icon, ItemType type) {
    // The scale runs from 1.25 down to 1, so each arrival makes the icon jump up at once and
    // settle at its normal size.
    auto& bump = icon.Add<TweenPlayer>().AddScale(icon, 1.25f, 1, {0.18f});
    bump.realTime = true;

    auto& target = icon.Add<RewardParticleTarget>();
    target.type = type;
    target.attractorParticlePrefab = BuildBurst;
    target.audioCue = AudioCue(type == ItemType::Coin ? "coin" : "gem");
    target.onArrival.Subscribe(bump, &TweenPlayer::ForcePlay);
    return target;
}

ItemReward& BuildItemReward(SceneObject& root) {
    theme::Place(root).Size(kRewardCellSize);
    theme::Picture(root, "ui/cell_rare").Fill();
    auto& cell = root.Add<ItemReward>();
    // The picture has no sprite until ItemReward::Load gives it one.
    cell.icon = theme::Picture(root, {}).Fill({24, 16, 24, 64});
    auto plate = theme::Picture(root, "ui/pill").Dock(at::Bottom, 52, {18, 14});
    plate->borderFollowsHeight = true;
    cell.amountText = theme::Text(plate, "", {46}).Fill({10, -4});
    return cell;
}

void BuildPopupReward(SceneObject& root) {
    auto view = theme::View<PopupRewardView, PopupRewardElement>(root);
    theme::Backdrop(view, Rgb(0x12142e, 0.95f));
    auto prize = theme::Group(view, "Prize").At(0, 40);
    theme::Rays(prize, 1100, theme::kGold).Alpha(0.55f);
    AddUiEffect(theme::Group(prize, "Twinkle"), "ui/twinkle");
    // One column is only a start, as the view sets the number from the rewards each time it gets
    // data.
    view->itemContainer = theme::Grid(prize, 1, vec2(kRewardCellSize), vec2(32)).Scale(1.15f);
    auto title = theme::Ribbon(view, "Rewards", "ui/ribbon_gold").At(0, 420);
    // A tap goes the same way as the back key, so it too is ignored until the opening animation
    // has ended.
    AddTapToContinue(view).OnClick(*view, &PopupRewardView::OnKeyBack)->Show(true);

    view->itemPrefab = BuildItemReward;
    view->startAudio = AudioCue("reward");
    // Each track is given from its hidden to its shown value, because the view plays them backward
    // to close.
    view->startAnimation = root.Add<TweenPlayer>()
                               .AddFade(view.Fader(), 0, 1, {0.18f})
                               .AddScale(title.Node(), 0.4f, 1, {0.3f, Ease::OutBack})
                               .AddScale(prize, 0.2f, 1, {0.3f, Ease::OutBack, 0.05f});
    view->startAnimation->realTime = true;
}

}  // namespace mm
