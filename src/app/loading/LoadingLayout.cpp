/*
 * Builds what the player sees during a load: the title picture, the loading controller with its
 * overlays, and the element that runs the loaders. The overlays share one base, a hidden
 * full-screen sheet, and add their own content to it. Two small components bring movement: one
 * sways pictures by the clock, the other keeps the bar clear of the ad banner.
 */
#include "app/loading/LoadingLayout.h"

#include "app/loading/GameLoadingHandle.h"
#include "engine/core/Time.h"
#include "engine/device/Devices.h"
#include "flow/GameCommand.h"
#include "flow/views/FlowBannerController.h"
#include "model/startup/LocalDataLoader.h"
#include "model/startup/RemoteServicesLoader.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

// Sways a picture about the place that it was given, by the real clock, so that copies move as one.
class Sway final : public Component {
public:
    // The reach is the farthest distance from the resting place, and the period is the seconds for
    // one full sway, which must not be zero.
    Sway(vec2 reach, float period) : reach(reach), period(period) {}

private:
    // The picture must have its final place before this runs, so the builders position it before
    // they add the component.
    void OnCreate() override { rest = Rect().AnchoredPosition(); }
    void LateUpdate() override {
        // With a reach of (30, 0) and a period of 9, the picture stands 30 to the right when the
        // clock reads 2.25 and 30 to the left at 6.75. The angle is computed in double and
        // narrowed only after the sine, which keeps the motion smooth on a large clock value.
        const auto phase = static_cast<float>(std::sin(Time::RealNow() / period * 2 * kPi));
        // Set from the resting place each time rather than added to the last position, so no error
        // builds up.
        Rect().SetAnchoredPosition(rest + reach * phase);
    }

    vec2 reach;
    float period;
    vec2 rest{0};
};

// Keeps the bottom edge of a group that fills its parent above the ad banner.
class AboveBanner final : public Component {
private:
    void OnEnable() override {
        Listen(Shared<FlowBannerController>().OnBannerUpdate, *this, &AboveBanner::Lift);
        // The event tells only of later updates, so a banner that is already up has to be asked
        // for here.
        Lift(Shared<FlowBannerController>().CurrentBannerHeight());
    }
    void Lift(int height) {
        // The banner's height is in screen pixels but the layout has units of its own, so it is
        // carried over as a share. A banner of 150 pixels on a screen of 2400 is 1/16, which lifts
        // the edge by 120 in a parent 1920 high.
        const float share = static_cast<float>(height) / static_cast<float>(Screen().Size().y);
        Rect().SetOffsetMin({0, share * Node().Parent()->Rect().Size().y});
    }
};

// A hidden sheet over the whole screen that stops touches.
template <class Overlay>
Overlay& AddOverlay(SceneObject& root, std::string name) {
    const auto sheet = theme::Solid(root, kClear).Named(std::move(name)).Fill().Blocking().Hidden();
    return sheet.Add<Overlay>();
}

ImageLoadingProgress& AddProgress(SceneObject& root) {
    auto& overlay = AddOverlay<ImageLoadingProgress>(root, "Progress");
    SceneObject& sheet = overlay.Node();
    overlay.canvasGroup = sheet.Add<CanvasGroup>();
    BuildTitlePicture(sheet);
    // The text and the bar have a group of their own, so that the banner lifts them and leaves the
    // picture in place.
    auto foot = theme::Group(sheet, "Foot").Fill();
    foot.Add<AboveBanner>();
    theme::Text(foot, "Loading...", theme::kHeading).At(at::Bottom, 0, 215);
    overlay.slider = theme::Bar(foot, theme::kGold).At(at::Bottom, 0, 130).Size(800, 68);
    overlay.text = theme::Text(foot, "", theme::kSmall).At(at::Bottom, 0, 50);
    return overlay;
}

DisplayLoading& AddWaiting(SceneObject& root) {
    auto& overlay = AddOverlay<DisplayLoading>(root, "Waiting");
    theme::Backdrop(overlay.Node());
    theme::Icon(overlay.Node(), "icons/ball", 140).Add<Sway>(vec2(0, 50), 0.8f);
    return overlay;
}

FadeLoading& AddFade(SceneObject& root) {
    auto& overlay = AddOverlay<FadeLoading>(root, "Fade");
    overlay.canvasGroup = overlay.Node().Add<CanvasGroup>();
    theme::Backdrop(overlay.Node(), theme::kInk);
    return overlay;
}

}  // namespace

// Both the boot scene and the progress overlay build this picture. As the sway follows the shared
// clock, the clouds stand in the same places when one gives way to the other. The different
// periods keep them from moving in step.
void BuildTitlePicture(SceneObject& parent) {
    theme::Background(parent, Rgb(0x3fa9ff), Rgb(0xc4efff));
    theme::Picture(parent, "ui/cloud_1").Pin(at::TopLeft, 150, -170).Add<Sway>(vec2(30, 0), 9.0f);
    theme::Picture(parent, "ui/cloud_3").Pin(at::Right, -110, 270).Add<Sway>(vec2(-24, 0), 7.0f);
    theme::Picture(parent, "ui/cloud_2").Pin(at::Left, 100, -330).Add<Sway>(vec2(-30, 0), 11.0f);
    theme::Picture(parent, "ui/cloud_1").Pin(at::Right, -130, -540).Add<Sway>(vec2(26, 0), 8.0f);
    theme::Picture(parent, "pictures/title").At(0, -90).Size(900, 951).Add<Sway>(vec2(0, 14), 3.2f);
    theme::Picture(parent, "pictures/logo").Pin({0.5f, 0.82f}).Size(880, 445);
}

void BuildLoadingOverlays(SceneObject& root) {
    theme::ScreenCanvas(root);
    root.Add<Image>().color = kClear;
    // In the order of LoadingType.
    root.Add<LoadingController>().controllers = {AddOverlay<DisplayLoading>(root, "Transparent"),
                                                 AddProgress(root), AddWaiting(root), AddFade(root)};
}

void BuildLoadingElement(SceneObject& root) {
    // GameLoadingHandle averages the loaders, so each of these two accounts for half of their part
    // of the bar, whatever its real share of the work.
    root.Add<GameLoadingHandle>().importantData = {
        root.AddChild("Local Data").Add<LocalDataLoader>(),
        root.AddChild("Remote Services").Add<RemoteServicesLoader>()};
}

}  // namespace mm
