#pragma once

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace mm {

// Asks whether ads may be shown. Like an ad, it takes all input and holds game time until it is answered.
class ConsentForm final : public Component {
public:
    static void Show(std::function<void(bool allowed)> answered);

private:
    void Answer(bool allowed);

    std::function<void(bool)> answered;
    Time::Hold hold;
    Input::Capture capture;
};

}  // namespace mm
