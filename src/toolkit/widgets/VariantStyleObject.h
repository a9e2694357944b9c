#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace mm {

// Whatever a scene wires to its two events.
struct FeedBackAction {
    Event<> onPlayEvent;
    Event<> onStopEvent;

    void Play() const { onPlayEvent.Raise(); }
    void Stop() const { onStopEvent.Raise(); }
};

// Plays a feedback by the name of a style.
class VariantStyleObject final : public Component {
public:
    struct VariantStyleInfo {
        std::string styleName;
        FeedBackAction feedBackAction;
    };

    std::vector<VariantStyleInfo> datas;

    // An unknown style does nothing.
    void ExecuteStyle(std::string_view style) const {
        for (const auto& [styleName, feedBackAction] : datas)
            if (styleName == style) return feedBackAction.Play();
    }
};

}  // namespace mm
