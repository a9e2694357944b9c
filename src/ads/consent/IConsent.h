#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace mm {

// The gate that the ad controller waits for before it starts its networks.
class IConsent : public Object {
public:
    virtual bool CanRequestAds() const = 0;
    // Starts a check, unless one is running.
    virtual void Initialization() = 0;
    // The action runs once, when a check ends with ads allowed. It replaces an earlier one.
    virtual void HookCallback(std::function<void()> action) = 0;
};

}  // namespace mm
