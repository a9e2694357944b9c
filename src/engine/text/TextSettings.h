#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/core/Shared.h"

namespace mm {

// How all text is set. Lengths are in ems.
struct TextSettings final : Asset {
    float lineHeight = 1.2f;
    // Added after every character, and again after a blank.
    float tracking = 0;
    float wordSpacing = 0;
};

// Reach it with Shared. Replace the settings before any text that should follow them is shown.
struct TextSettingsUtils {
    Ref<TextSettings> settings;

    // Plain defaults while none are installed.
    const TextSettings& Current() const { return settings ? *settings : defaults; }

private:
    TextSettings defaults;
};

}  // namespace mm
