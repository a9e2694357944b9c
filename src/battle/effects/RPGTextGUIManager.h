#pragma once

#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/render/FloatingTexts.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

// The numbers and words that rise from units, and their sounds: Shared<RPGTextGUIManager>().
class RPGTextGUIManager : public Asset {
public:
    struct Look {
        FloatingTextStyle style;
        AudioCue sound;
    };

    Ref<FloatingTexts> display;
    Look damagePrefab;
    Look damageCriticalPrefab;
    Look buffPrefab;
    // The words that look and sound in a way of their own.
    std::map<std::string_view, Look> specialWords;

    // The damage is rounded up.
    void ShowDamage(vec3 position, float damage, bool isCritical);
    // Words that appear together in one place stand on top of each other.
    void GetBuffText(vec3 position, std::string_view text);

private:
    // Moves it aside if it would leave the screen.
    void Show(vec3 position, std::string_view text, const FloatingTextStyle& style) const;

    vec3 lastPosition{0};
    double lastTime = 0;
    int line = 0;
    size_t numbersShown = 0;
};

}  // namespace mm
