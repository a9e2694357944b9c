#pragma once

#include "services/ads/DirectAdsSdk.h"
#include "services/ads/local/LocalAdSource.h"

namespace mm {

// Allows ads once a refresh has found that no consent is required, or the player has given it; the
// preferences remember both. A player who has declined is asked again at the next check.
class LocalConsentModule : public Object, public IConsentModule {
public:
    bool CanRequestAds() const override;
    void Refresh(const ConsentRequestParameters& parameters, Completion completion) override;
    void LoadAndShowFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;
    void Reset() override;

private:
    LocalAdSource source{"the consent module"};
};

}  // namespace mm
