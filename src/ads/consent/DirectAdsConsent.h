#pragma once

#include "ads/consent/IConsent.h"
#include "services/ads/DirectAdsSdk.h"

namespace mm {

// Gathers consent through the ad network SDK's consent module and passes it on to the mediation SDK.
class DirectAdsConsent final : public IConsent {
public:
    bool CanRequestAds() const override;
    // Does nothing while the device is offline.
    void Initialization() override;
    void HookCallback(std::function<void()> action) override { callbackIsAccepted = std::move(action); }

    // The completion runs on the main thread.
    void ShowPrivacyOptionsForm(IConsentModule::Completion completion);
    void ResetConsentInformation();

private:
    void OnRefreshed(const std::optional<std::string>& error);
    void EndCheck();

    std::function<void()> callbackIsAccepted;
    bool checking = false;
};

}  // namespace mm
