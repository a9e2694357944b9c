#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace mm {

enum class DirectFormat { AppOpen, Interstitial, Rewarded };

struct DirectAdValue {
    static constexpr double kMicrosPerDollar = 1e6;

    std::int64_t micros = 0;
    std::string precision;
};

struct DirectAdRequest {
    std::map<std::string, std::string> extras;
};

// A loaded full-screen ad, which shows once.
class IDirectAd {
public:
    struct Handlers {
        std::function<void()> closed;
        std::function<void(std::string message)> failedToShow;
        std::function<void()> clicked;
        std::function<void(DirectAdValue)> paid;
        std::function<void()> earnedReward;
    };

    virtual ~IDirectAd() = default;

    virtual void Show(Handlers handlers) = 0;
    virtual void Destroy() = 0;
};

// A banner at the bottom of the screen, which shows as soon as it has loaded unless it was hidden.
// Letting go of it destroys it.
class IDirectBannerView {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(std::string message)> loadFailed;
        std::function<void()> clicked;
        std::function<void(DirectAdValue)> paid;
    };

    virtual ~IDirectBannerView() = default;

    virtual void Load(const DirectAdRequest& request) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// The ad network SDK. Call it on the main thread; it reports on a thread of its own unless told otherwise.
class IDirectAdsSdk {
public:
    // Gets the ad, or none and the error's message.
    using LoadCompletion = std::function<void(std::shared_ptr<IDirectAd>, std::string message)>;

    virtual ~IDirectAdsSdk() = default;

    virtual void Initialize(std::function<void()> completion) = 0;
    virtual void RaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // The SDK's executor, for any thread: runs the action on the main thread, in the order given.
    virtual void ExecuteInUpdate(std::function<void()> action) = 0;

    virtual void Load(DirectFormat format, const std::string& unit, const DirectAdRequest& request,
                      LoadCompletion completion) = 0;

    // In dp, for the full width of a portrait screen.
    virtual vec2 AnchoredAdaptiveBannerSize() const = 0;
    virtual std::unique_ptr<IDirectBannerView> CreateBannerView(const std::string& unit, vec2 size,
                                                                IDirectBannerView::Handlers handlers) = 0;
};

struct ConsentRequestParameters {
    enum class DebugGeography { Disabled, Regulated, Unregulated };

    bool underAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
};

// The ad network SDK's consent module. Completions come on a thread of its own, with an error's message or
// none.
class IConsentModule {
public:
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~IConsentModule() = default;

    virtual bool CanRequestAds() const = 0;
    virtual void Refresh(const ConsentRequestParameters& parameters, Completion completion) = 0;
    virtual void LoadAndShowFormIfRequired(Completion dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
    virtual void Reset() = 0;
};

}  // namespace mm
