#pragma once

#include <optional>
#include <vector>

#include "ads/AdEvents.h"
#include "engine/scene/Component.h"

namespace mm {

// A banner that competes with others for the one place on the screen.
class BaseMediationBanner : public Object {
public:
    // To be raised when a load has ended, well or badly.
    Event<> OnLoadEnded;

    virtual void ShowBanner(int priority) = 0;
    virtual void HideBanner() = 0;
    virtual float GetRev() const = 0;
    virtual AdsStatus GetStatus() const = 0;
    // A load that has not ended 30 s of game time from now counts as failed.
    virtual void SetTimeOut();

private:
    friend class MediationBannerHandle;

    std::optional<double> timeOut;
};

// Shows, of several banners, the ready one that earns most.
class MediationBannerHandle final : public Component {
public:
    static MediationBannerHandle& Initialization(std::vector<Ref<BaseMediationBanner>> banners);

    // Takes effect when the next load ends.
    void ShowBanner(int requested) { priority = requested; }
    void HideBanner();

private:
    void Update() override;
    void OnLoadEnded(BaseMediationBanner& banner);

    std::vector<Ref<BaseMediationBanner>> banners;
    std::optional<int> priority;
};

}  // namespace mm
