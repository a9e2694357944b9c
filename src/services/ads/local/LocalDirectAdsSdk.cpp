/*
 * Serves app open, interstitial, rewarded and banner placeholders from one LocalAdSource. Its
 * events start on the source's thread, and Routed decides whether a handler runs there or goes
 * through the executor queue to the main thread. RunExecutor, started by the constructor, empties
 * that queue once a frame.
 */
#include "services/ads/local/LocalDirectAdsSdk.h"

#include "engine/core/Log.h"
#include "services/overlay/BannerStrip.h"

namespace mm {

// The flag is read when a handler is wrapped, not when its event comes, so
// RaiseAdEventsOnMainThread affects only later loads, shows and banners. An empty handler stays
// empty, which lets Report skip it.
template <class... Args>
std::function<void(Args...)> LocalDirectAdsSdk::Routed(std::function<void(Args...)> handler) {
    if (!handler || !raisesOnMainThread) return handler;
    return [this, handler](Args... args) { ExecuteInUpdate(std::bind_front(handler, std::move(args)...)); };
}

std::function<void(double)> LocalDirectAdsSdk::RoutedPayment(std::function<void(DirectAdValue)> paid) {
    if (!paid) return nullptr;
    return [paid = Routed(std::move(paid))](double dollars) {
        // Rounded to whole micros: 0.05 dollars become 50000.
        paid({std::llround(dollars * DirectAdValue::kMicrosPerDollar), "Estimated"});
    };
}

class LocalDirectAdsSdk::Ad final : public IDirectAd {
public:
    Ad(LocalDirectAdsSdk& sdk, bool rewarded) : sdk(sdk), rewarded(rewarded) {}

    void Show(Handlers handlers) override {
        // An ad is spent by its first Show, whatever comes of it. A second one, or one after
        // Destroy, passes false and reports "No ad is loaded".
        sdk->source.Show(std::exchange(isUsable, false), rewarded,
                         {.clicked = sdk->Routed(handlers.clicked),
                          .earned = sdk->Routed(handlers.earnedReward),
                          .closed = sdk->Routed(handlers.closed),
                          .failed = sdk->Routed(handlers.failedToShow),
                          .paid = sdk->RoutedPayment(handlers.paid)});
    }
    void Destroy() override { isUsable = false; }

private:
    Ref<LocalDirectAdsSdk> sdk;
    bool rewarded;
    bool isUsable = true;
};

class LocalDirectAdsSdk::BannerView final : public IDirectBannerView {
public:
    BannerView(LocalDirectAdsSdk& sdk, const std::string& unit, const Handlers& handlers)
        : banner(sdk.source, unit,
                 {.loaded = sdk.Routed(handlers.loaded),
                  .clicked = sdk.Routed(handlers.clicked),
                  .failed = sdk.Routed(handlers.loadFailed),
                  .paid = sdk.RoutedPayment(handlers.paid)}) {
        // Visible from the start, so the strip appears once a load fills, unless SetVisible(false)
        // came first.
        banner.SetVisible(true);
    }

    void Load(const DirectAdRequest&) override {
        banner.Load();
        banner.StartAutoRefresh();
    }
    void SetVisible(bool visible) override { banner.SetVisible(visible); }

private:
    LocalBanner banner;
};

void LocalDirectAdsSdk::ExecuteInUpdate(std::function<void()> action) {
    // Handlers add to the queue from the reporting thread while the main thread empties it.
    const std::scoped_lock lock(executorMutex);
    executorQueue.push_back(std::move(action));
}

Task<> LocalDirectAdsSdk::RunExecutor() {
    for (;;) {
        co_await NextFrame();
        std::unique_lock lock(executorMutex);
        // The queue is taken out and the lock released before anything runs. An action may
        // therefore call ExecuteInUpdate without a deadlock, and what it adds waits for the next
        // frame.
        const auto actions = std::exchange(executorQueue, {});
        lock.unlock();
        for (const auto& action : actions)
            Guarded(action);
    }
}

void LocalDirectAdsSdk::Load(DirectFormat format, const std::string& unit, const DirectAdRequest&,
                             LoadCompletion completion) {
    // Made before the outcome is known, as `loaded` has to carry it; a load that fails passes null
    // and the message instead.
    const auto ad = std::make_shared<Ad>(*this, format == DirectFormat::Rewarded);
    completion = Routed(std::move(completion));
    source.Load(unit, {.loaded = std::bind_front(completion, ad, ""),
                       .failed = std::bind_front(completion, nullptr)});
}

vec2 LocalDirectAdsSdk::AnchoredAdaptiveBannerSize() const {
    return BannerStrip::SizeOnThisScreen();
}

std::unique_ptr<IDirectBannerView> LocalDirectAdsSdk::CreateBannerView(const std::string& unit, vec2,
                                                                       IDirectBannerView::Handlers handlers) {
    return std::make_unique<BannerView>(*this, unit, handlers);
}

}  // namespace mm
