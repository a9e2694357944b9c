/*
 * Plays the Java side of the ad plugin: a bridge object that takes method names with arguments and
 * answers by calling methods on the listener passed in. Invoke checks the call and hands it to a
 * LocalAdSource or a LocalBanner, whose handlers are wrapped listener calls and so run on the
 * source's thread. Calls other than init throw until init has been made.
 */
#include "services/ads/local/LocalAdPlugin.h"

#include "services/ads/AdPlugin.h"
#include "services/ads/local/LocalAdSource.h"
#include "services/android/LocalAndroidBridge.h"

namespace mm {
namespace {

constexpr const char* kUnit = "plugin";

// The last of `count` arguments, which must implement that interface.
AndroidRef Listener(const AndroidArguments& arguments, size_t count, std::string_view interface) {
    // The count is compared first, so back() is never reached on an empty list. The other
    // arguments are not looked at.
    const AndroidRef* listener =
        arguments.size() == count ? std::get_if<AndroidRef>(&arguments.back()) : nullptr;
    if (!listener || !*listener || (*listener)->ClassName() != interface)
        throw AndroidError("the ad plugin was called without a " + std::string(interface));
    return *listener;
}

// The result accepts and drops whatever it is given, so it fits handlers with and without a
// message. It keeps the pointer to the method name, not a copy, so pass a literal.
auto Calling(AndroidRef listener, const char* method) {
    return [listener = std::move(listener), method](auto&&...) { listener->Call(method); };
}

LocalAdSource::Handlers LoadHandlers(const AndroidRef& listener) {
    return {.loaded = Calling(listener, "onAdLoaded"), .failed = Calling(listener, "onAdFailedToLoad")};
}

class LocalAdPlugin final : public AndroidObject {
public:
    const std::string& ClassName() const override { return className; }

    AndroidValue Invoke(std::string_view method, const AndroidArguments& arguments) override {
        if (method == "init")
            isInitialized = true;
        else if (!isInitialized)
            throw AndroidError("the ad plugin was called before init");
        else if (method == "loadInterstitial")
            hasInterstitial =
                source.Load(kUnit, LoadHandlers(Listener(arguments, 2, adPlugin::kLoadListener)));
        else if (method == "showInterstitial")
            ShowInterstitial(Listener(arguments, 2, adPlugin::kInterstitialListener));
        else if (method == "showBanner")
            ShowBanner(Listener(arguments, 4, adPlugin::kLoadListener));
        else
            throw AndroidError(className + " has no method " + std::string(method));
        return {};
    }

private:
    void ShowInterstitial(const AndroidRef& listener) {
        // The flag is cleared before the outcome is known, so one load serves one show even if
        // that show fails; the next one reports onAdsShowFail until another load fills.
        source.Show(std::exchange(hasInterstitial, false), false,
                    {.clicked = Calling(listener, "onAdsClick"),
                     .closed = Calling(listener, "onAdsDismiss"),
                     .failed = Calling(listener, "onAdsShowFail")});
    }

    void ShowBanner(const AndroidRef& listener) {
        // Replaces a banner from an earlier call, whose destructor removes its strip.
        banner.emplace(source, kUnit, LoadHandlers(listener));
        banner->SetVisible(true);
        banner->Load();
    }

    const std::string className = adPlugin::kClass;
    // Declared before the banner, which refers to it, so that it is destroyed after it.
    LocalAdSource source{"the in-house network"};
    std::optional<LocalBanner> banner;
    bool isInitialized = false;
    bool hasInterstitial = false;
};

}  // namespace

void InstallLocalAdPlugin(LocalAndroidBridge& bridge) {
    bridge.Install(std::make_shared<LocalAdPlugin>());
}

}  // namespace mm
