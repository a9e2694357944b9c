#pragma once

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/task/Task.h"
#include "services/overlay/Overlay.h"

namespace mm {

// The placeholder that stands where a full-screen ad would. It covers the game, takes all input and holds
// game time until it is closed, by its button or the back key.
class AdCard final : public Component {
public:
    static constexpr int kRewardSeconds = 3;

    struct Content {
        std::string source;
        bool rewarded = false;
        std::function<void()> clicked;
        // True when a rewarded ad was watched to its end.
        std::function<void(bool earned)> closed;
    };

    static bool IsShowing();
    static void Show(Content content);

private:
    void Build();
    void BuildPoster(SceneObject& card);
    void Update() override;
    Task<> CountDown();
    void Close();

    Content content;
    Ref<Label> status;
    Ref<Image> progress;
    bool earned = false;
    Time::Hold hold;
    Input::Capture capture;
};

}  // namespace mm
