/*
 * Keeps the consent status in the preferences and answers from it. Refresh settles whether consent
 * is required, LoadAndShowFormIfRequired acts on that status, and the form's answer overwrites it,
 * so a refresh has to come first.
 */
#include "services/ads/local/LocalConsentModule.h"

#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/prefs/Preferences.h"
#include "services/overlay/ConsentForm.h"

namespace mm {
namespace {

constexpr const char* kStatusKey = "consent.status";

// Stored by number.
enum Status { kUnknown, kNotRequired, kRequired, kObtained };

}  // namespace

bool LocalConsentModule::CanRequestAds() const {
    const int status = Prefs().GetInt(kStatusKey);
    // A stored "not required" stops counting once the setting demands consent, even before the
    // next refresh.
    return status == kObtained || (status == kNotRequired && !Shared<LocalAdSettings>().consentRequired);
}

void LocalConsentModule::Refresh(const ConsentRequestParameters& parameters, Completion completion) {
    using enum ConsentRequestParameters::DebugGeography;
    // Offline, the stored status stays, so CanRequestAds goes on answering from it.
    if (!Os().IsNetworkReachable()) return source.ReportLater(std::bind_front(completion, "No connection"));
    // A debug geography other than Disabled overrides the setting.
    const bool required = parameters.debugGeography == Disabled ? Shared<LocalAdSettings>().consentRequired
                                                                : parameters.debugGeography == Regulated;
    // Consent already given survives a refresh; a refusal, stored as kRequired, is worked out
    // anew.
    if (Prefs().GetInt(kStatusKey) != kObtained)
        Prefs().SetInt(kStatusKey, required ? kRequired : kNotRequired);
    source.ReportLater(std::bind_front(completion, std::nullopt));
}

void LocalConsentModule::LoadAndShowFormIfRequired(Completion dismissed) {
    if (Prefs().GetInt(kStatusKey) == kRequired) return ShowPrivacyOptionsForm(std::move(dismissed));
    source.Report(dismissed, std::nullopt);
}

void LocalConsentModule::ShowPrivacyOptionsForm(Completion dismissed) {
    ConsentForm::Show(Bind(*this, [this, dismissed](bool allowed) {
        Prefs().SetInt(kStatusKey, allowed ? kObtained : kRequired);
        source.Report(dismissed, std::nullopt);
    }));
}

void LocalConsentModule::Reset() {
    Prefs().DeleteKey(kStatusKey);
}

}  // namespace mm
