/*
 * Implements the mediation interface without a network's SDK. Callers register their handlers by
 * format and event, then initialise, load and show by ad unit. Handlers are stored by value, and
 * the class declares no way to remove one, so whatever a handler captures has to stay valid as
 * long as it can be called.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "services/ads/MediationSdk.h"
#include "services/ads/local/LocalAdSource.h"

namespace mm {

// Mediates one network, which serves placeholders.
class LocalMediationSdk : public IMediationSdk {
public:
    void SubscribeInitialized(std::function<void()> handler) override {
        initialized.push_back(std::move(handler));
    }
    void Subscribe(MediationFormat format, MediationEvent event, Handler handler) override;

    void Initialize() override;
    void Load(MediationFormat format, const std::string& unit) override;
    void Show(MediationFormat format, const std::string& unit) override;

    void CreateBanner(const std::string& unit) override;
    void StartBannerAutoRefresh(const std::string& unit) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;
    float AdaptiveBannerHeight(float width) const override;

    // A placeholder is the same for every key and every user, is never retried, and has no background to
    // show.
    void SetSdkKey(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}

private:
    LocalAdSource::Handlers HandlersFor(MediationFormat format, const std::string& unit,
                                        MediationEvent failure) const;

    std::vector<std::function<void()>> initialized;
    // A multimap, so one format and event can have several handlers; those with the same key stay
    // in the order in which they were inserted.
    std::multimap<std::pair<MediationFormat, MediationEvent>, Handler> subscribers;
    std::set<std::string> loadedUnits;
    LocalAdSource source{"the mediated networks"};
    std::map<std::string, LocalBanner> banners;
};

}  // namespace mm
