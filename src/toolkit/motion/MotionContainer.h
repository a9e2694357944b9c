#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace mm {

// One entry of a MotionContainer. The kinds are in Motions.h.
struct MotionBase : Object {
    // A callback is executed when its time comes; every other entry at once, to make its tween.
    bool isCallback = false;
    bool active = true;
    float timeStart = 0;
    float duration = 0;

    virtual std::optional<Tween> Execute(float timeScale) = 0;
};

// Plays a list of motions as one sequence, each from its own start time.
class MotionContainer final : public Component {
public:
    std::vector<std::unique_ptr<MotionBase>> Motion;
    // Executes whenever it is enabled.
    bool AutoPlay = false;
    // Multiplies start times and durations: 2 is half as fast.
    float TimeScale = 1;
    bool IgnoreTimeScale = false;
    // 0 plays once; otherwise the number of passes, or Tween::kForever.
    int Loop = 0;

    template <std::derived_from<MotionBase> Kind>
    Kind& Add(float timeStart, float duration = 0) {
        MotionBase& entry = *Motion.emplace_back(std::make_unique<Kind>());
        entry.timeStart = timeStart;
        entry.duration = duration;
        return static_cast<Kind&>(entry);
    }

    // Starts afresh.
    Tween Execute();
    void Stop() { tween::Kill(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace mm
