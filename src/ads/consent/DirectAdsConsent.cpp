/*
 * Runs the consent check and opens the gate for the networks. Initialization refreshes the consent
 * state, OnRefreshed asks for a form if ads are not yet allowed, and both outcomes meet in
 * EndCheck, which tells the mediation SDK before it runs the hooked callback.
 */
#include "ads/consent/DirectAdsConsent.h"

#include "ads/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "services/ads/MediationSdk.h"

namespace mm {

bool DirectAdsConsent::CanRequestAds() const {
    return Shared<IConsentModule>().CanRequestAds();
}

void DirectAdsConsent::Initialization() {
    // Lets one check run at a time; EndCheck clears the flag on success and failure alike, so a
    // later request can try again.
    if (checking || !Os().IsNetworkReachable()) return;
    checking = true;
    Shared<IDirectAdsSdk>().RaiseAdEventsOnMainThread(true);
    Shared<IConsentModule>().Refresh({}, MainThreadDispatcher::Relay(*this, &DirectAdsConsent::OnRefreshed));
}

void DirectAdsConsent::OnRefreshed(const std::optional<std::string>& error) {
    // An error does not refuse consent by itself, since EndCheck asks CanRequestAds again.
    if (error || CanRequestAds()) return EndCheck();
    Shared<IConsentModule>().LoadAndShowFormIfRequired(
        MainThreadDispatcher::Relay(*this, &DirectAdsConsent::EndCheck));
}

void DirectAdsConsent::EndCheck() {
    checking = false;
    if (!CanRequestAds()) return;
    Shared<IMediationSdk>().SetHasUserConsent(true);
    // Emptied before the call so that a later check cannot start the networks twice.
    if (const auto accepted = std::exchange(callbackIsAccepted, nullptr)) accepted();
}

void DirectAdsConsent::ShowPrivacyOptionsForm(IConsentModule::Completion completion) {
    Log::Info("Showing privacy options form.");
    if (!completion) completion = [](const auto&) {};
    Shared<IConsentModule>().ShowPrivacyOptionsForm(
        MainThreadDispatcher::Relay(*this, std::move(completion)));
}

void DirectAdsConsent::ResetConsentInformation() {
    Shared<IConsentModule>().Reset();
}

}  // namespace mm
