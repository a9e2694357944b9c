#pragma once

#include <string>
#include <vector>

#include "services/ads/local/ReportThread.h"

namespace mm {

class BannerStrip;

// How the local ad providers behave: the setting "localAds". Reach it with Shared.
struct LocalAdSettings {
    LocalAdSettings();

    bool fill = true;
    // Units that never fill; the plugin, which has none, goes by "plugin".
    std::vector<std::string> unfilledUnits;
    // Seconds that starting an SDK and every load take.
    float delay = 0;
    bool failToShow = false;
    // US dollars for a full-screen ad; a banner earns a twentieth of it.
    double revenue = 0;
    bool consentRequired = false;
};

// What the three local ad providers share: loading and showing placeholders. Call it on the main thread; all
// handlers, any of which may be empty, are called on the provider's own thread.
class LocalAdSource : public Object {
public:
    struct Handlers {
        std::function<void()> loaded, clicked, earned, closed;
        std::function<void(std::string message)> failed;
        std::function<void(double dollars)> paid;
    };

    // `name` is what its placeholders call it.
    explicit LocalAdSource(std::string name);

    // Reports, after the time that a load takes.
    void ReportLater(std::function<void()> report);
    // Whether the unit fills, which `loaded` or `failed` reports later.
    bool Load(const std::string& unit, const Handlers& handlers);
    void Show(bool isLoaded, bool rewarded, const Handlers& handlers);

    template <class... Args>
    void Report(const std::function<void(Args...)>& handler, std::type_identity_t<Args>... args) {
        if (handler) thread.Post(std::bind_front(handler, std::move(args)...));
    }

private:
    std::string name;
    ReportThread thread;
};

// A banner of a local provider. It is seen once it has loaded and is visible, and earns once for each load.
class LocalBanner : public Object {
public:
    LocalBanner(LocalAdSource& source, std::string unit, LocalAdSource::Handlers handlers);
    ~LocalBanner() override;

    void Load() { loading = LoadOnce(); }
    void StartAutoRefresh() { refreshing = Refresh(); }
    void SetVisible(bool value);

private:
    Task<> LoadOnce();
    Task<> Refresh();
    void UpdateStrip();

    Ref<LocalAdSource> source;
    std::string unit;
    LocalAdSource::Handlers handlers;
    Ref<BannerStrip> strip;
    bool visible = false;
    bool hasAd = false;
    bool isUnpaid = false;
    Task<> loading, refreshing;
};

}  // namespace mm
