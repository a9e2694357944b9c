#pragma once

#include <mutex>
#include <vector>

#include "services/ads/DirectAdsSdk.h"
#include "services/ads/local/LocalAdSource.h"

namespace mm {

// An ad network that serves placeholders.
class LocalDirectAdsSdk : public Object, public IDirectAdsSdk {
public:
    LocalDirectAdsSdk() { RunExecutor().Detach(); }

    void Initialize(std::function<void()> completion) override { source.ReportLater(std::move(completion)); }
    void RaiseAdEventsOnMainThread(bool onMainThread) override { raisesOnMainThread = onMainThread; }
    void ExecuteInUpdate(std::function<void()> action) override;

    void Load(DirectFormat format, const std::string& unit, const DirectAdRequest& request,
              LoadCompletion completion) override;

    vec2 AnchoredAdaptiveBannerSize() const override;
    std::unique_ptr<IDirectBannerView> CreateBannerView(const std::string& unit, vec2 size,
                                                        IDirectBannerView::Handlers handlers) override;

private:
    class Ad;
    class BannerView;

    Task<> RunExecutor();
    // The handler as it is to be called on the reporting thread.
    template <class... Args>
    std::function<void(Args...)> Routed(std::function<void(Args...)> handler);
    std::function<void(double)> RoutedPayment(std::function<void(DirectAdValue)> paid);

    bool raisesOnMainThread = false;
    std::mutex executorMutex;
    std::vector<std::function<void()>> executorQueue;
    // Last, so that its thread has ended before the executor goes.
    LocalAdSource source{"the direct network"};
};

}  // namespace mm
