#pragma once

#include <string>

#include "toolkit/widgets/ExSelectable.h"

namespace mm {

// The game's button: it limits how fast and how often it can be clicked, and can report its clicks.
// A subclass that overrides OnEnable or OnDisable calls the base's.
class ExButton : public ExSelectable {
public:
    // Clicks allowed each time the button is enabled; negative for no limit.
    int maxClickCount = -1;
    // In real time.
    float timeIntervalBetweenEachClick = 0.5f;
    Event<> onClick;

    // Sends "ui_track" with every click.
    bool isTracking = false;
    std::string buttonName;
    std::string placement;

    void ResetClickCount() { currentClickCount = maxClickCount; }

    void OnPointerClick(const PointerEvent&) override { Press(); }
    void OnSubmit() override;

protected:
    void OnEnable() override;

private:
    void Press();
    void TrackingClick() const;

    int currentClickCount = 0;
    double nextTimeClick = 0;
};

}  // namespace mm
