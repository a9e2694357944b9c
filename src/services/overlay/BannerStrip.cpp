/*
 * Draws a placeholder banner along the bottom edge at the height a real one would take. Create
 * builds the widgets, Resize fixes the height in pixels, and LateUpdate converts that to canvas
 * units. Until the first Resize the height is zero.
 */
#include "services/overlay/BannerStrip.h"

#include "engine/device/Devices.h"
#include "services/overlay/Overlay.h"

namespace mm {
namespace {

float PixelsPerDp() {
    constexpr float kDpPerInch = 160;
    // A screen of 320 dots per inch has 2 pixels per dp.
    return Screen().Dpi() / kDpPerInch;
}

}  // namespace

float BannerStrip::AdaptiveHeight(float width) {
    constexpr float kShareOfWidth = 0.1f, kLeast = 50, kMost = 90;
    // A tenth of the width, within limits: 360 gives 50, 800 gives 80 and 1200 gives 90.
    return std::clamp(width * kShareOfWidth, kLeast, kMost);
}

vec2 BannerStrip::SizeOnThisScreen() {
    const float width = static_cast<float>(Screen().Size().x) / PixelsPerDp();
    return {width, AdaptiveHeight(width)};
}

BannerStrip& BannerStrip::Create(std::function<void()> clicked) {
    using namespace overlay;
    auto& banner = NewCanvas("BannerStrip", Layer::Banner).Add<BannerStrip>();
    Image& back = Picture(banner.Node(), {}, {}, kInk);
    // Anchored to both bottom corners, so a width delta of zero spans the screen.
    banner.strip = back.Rect().SetAnchors(at::BottomLeft, at::BottomRight).SetPivot(at::Bottom);
    OnTap(back, "AdBanner", std::move(clicked));

    Picture(back.Node(), "ui/round_rect", {}, kPanel).Rect().Stretch(12);
    SceneObject& tag = Picture(back.Node(), "ui/round_rect", {{-190, 0}, {84, 56}}, kGold).Node();
    Text(tag, "AD", 34, kInk, {{0, 0}, {84, 56}});
    Text(back.Node(), "Placeholder banner", 40, Rgb(0x9aa7bd), {{55, 0}, {400, 60}});
    return banner;
}

void BannerStrip::Resize() {
    // A screen 1080 pixels wide with 3 pixels per dp is 360 dp wide, so the banner gets 50 dp, or
    // 150 pixels.
    pixels = SizeOnThisScreen().y * PixelsPerDp();
}

void BannerStrip::LateUpdate() {
    // Divided anew on each update, so the strip keeps its pixel height when the canvas scale
    // changes: 150 pixels at a factor of 1.5 are 100 units.
    strip->SetSizeDelta({0, pixels / Node().Get<CanvasScaler>().ScaleFactor()});
}

}  // namespace mm
