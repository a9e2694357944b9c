/*
 * Converts between dp and pixels at 160 dp to the inch, so 50 dp are 100 pixels at 320 dpi, and
 * raises the banner event when the height differs from the last one relayed.
 */
#include "flow/views/FlowBannerController.h"

#include "engine/device/Devices.h"

namespace mm {
namespace {

constexpr float kDpPerInch = 160;

}  // namespace

float FlowBannerController::Dp2Px(float dp) {
    return Screen().Dpi() / kDpPerInch * dp;
}

float FlowBannerController::Px2Dp(float pixels) {
    return kDpPerInch / Screen().Dpi() * pixels;
}

void FlowBannerController::Relay() {
    const int height = CurrentBannerHeight();
    if (std::exchange(relayedHeight, height) != height) OnBannerUpdate.Raise(height);
}

}  // namespace mm
