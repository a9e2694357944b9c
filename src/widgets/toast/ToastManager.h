#pragma once

#include <queue>
#include <string_view>

#include "engine/ui/Label.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

class ToastManager;

enum class AudioType { None, NotEnough };

// One message. It pops up, rises and fades, then goes back to its manager.
class ToastDynamicText final : public Component {
public:
    Ref<Label> text;
    // Added to the label's height.
    float offsetHeight = 0;

    ToastDynamicText& Create(ToastManager& owner);
    // Also shows the toast.
    void SetText(std::string_view value);

private:
    void OnEnable() override;

    Ref<ToastManager> manager;
};

// Shows short messages over everything. Its object is active only while one is on the screen.
//
//     ToastManager::Dynamic("Not Enough Gem", AudioType::NotEnough);
class ToastManager final : public Component {
public:
    Prefab<ToastDynamicText> dynamicTextPrefab;
    AudioCue notEnoughCue;

    static void Dynamic(std::string_view text, AudioType audioType = AudioType::None);
    // An idle toast, or a new one.
    static ToastDynamicText& GetDynamicText();
    void ReturnToPool(ToastDynamicText& toast);

private:
    void OnCreate() override;
    void OnEnable() override;

    std::queue<Ref<ToastDynamicText>> toastDynamicPools;
    int toastCount = 0;
};

// For the managers scene.
ToastManager& AddToastManager(SceneObject& scene);

}  // namespace mm
