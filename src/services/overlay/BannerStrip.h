#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace mm {

// The placeholder that stands where a banner would: a strip across the bottom of the screen.
class BannerStrip final : public Component {
public:
    // The height of a banner, in dp, on a screen of that width in dp, and on this screen.
    static float AdaptiveHeight(float width);
    static vec2 SizeOnThisScreen();

    // It starts hidden.
    static BannerStrip& Create(std::function<void()> clicked);

    // Takes the height that a banner loaded now would have. That is kept until the next load, as is the room
    // that the game leaves for it.
    void Resize();

private:
    void LateUpdate() override;

    Ref<RectTransform> strip;
    float pixels = 0;
};

}  // namespace mm
