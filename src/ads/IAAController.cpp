/*
 * Decides whether an ad request may go ahead and which network serves it. Start-up writes the
 * table into the networks and starts them once any consent gate allows it. A full-screen request
 * then passes its checks and reaches Offer, which blocks the interval until the close is reported
 * through HideAds or HideAdsAction and the interval starts anew. Banners take their own path
 * through a coroutine that waits for permission. The controller and the consent gate live in the
 * shared Launch, and delayed work goes through MainThreadDispatcher.
 */
#include "ads/IAAController.h"

#include <limits>

#include "ads/AdsNetworkManager.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/consent/IConsent.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/World.h"
#include "services/android/AndroidBridge.h"

namespace mm {
namespace {

constexpr float kComebackDelay = 0.3f;
// Later than any time the clock will reach, so interstitial and app-open ads stay blocked until
// DelayShowAdInterstitial sets a real time.
constexpr double kUntilTheAdCloses = std::numeric_limits<float>::max();

struct Launch {
    Ref<IAAController> instance;
    // Held only until the networks have been started through it.
    Ref<IConsent> consent;
    bool isInitialization = false;
};

void Run(const AdAction& action) {
    if (action) action();
}

// A check that failed, for want of a network for instance, is tried again at every request.
void InitializationConsentIfNeed() {
    if (const auto gate = Shared<Launch>().consent) gate->Initialization();
}

void InitializationNetwork() {
    for (const auto& network : IAAController::Instance().networks)
        network->Initialization();
    // With the gate dropped, InitializationConsentIfNeed does nothing and later requests start no
    // more consent checks.
    Shared<Launch>().consent = nullptr;
}

// A delay of 0 or less, such as the default -10, becomes an undelayed action; while there is a
// dispatcher, it still waits for the next pass of its queue.
void Queue(AdAction action, float delay) {
    if (delay > 0)
        MainThreadDispatcher::RunOnMainThread(std::move(action), delay);
    else
        MainThreadDispatcher::RunOnMainThread(std::move(action));
}

}  // namespace

IAAController& IAAController::Instance() {
    return *Shared<Launch>().instance;
}

void IAAController::OnCreate() {
    // The first controller stays the instance; a second one, for instance from a scene that is
    // loaded again, removes its own object.
    if (Shared<Launch>().instance) {
        SetEnabled(false);
        return Node().Destroy();
    }
    Shared<Launch>().instance = this;
    KeepAcrossScenes(Node());
    baseConfig->OnBeforeDrawDebugGUI(Bind(*this, &IAAController::AddGUI),
                                     Bind(*this, &IAAController::RemoveGUI));
    if (drawDebugGUI || Prefs().GetInt(kDrawDebugAdsKey, 0) != 0) AddGUI();
}

void IAAController::OnStart() {
    if (initializationOnStart) Initialization();
}

void IAAController::RegisterConsent(IConsent& gate) {
    Shared<Launch>().consent = gate;
    gate.Initialization();
}

void IAAController::Initialization() {
    Launch& launch = Shared<Launch>();
    // Without a controller the flag stays unset, so a later call can still start the networks.
    // Once set, it stays set even while consent is pending, so the callback is hooked only once.
    if (!launch.instance || std::exchange(launch.isInitialization, true)) return;
    launch.instance->ApplyTable();
    if (!launch.consent || launch.consent->CanRequestAds())
        InitializationNetwork();
    else
        launch.consent->HookCallback(InitializationNetwork);
}

void IAAController::OverriderNetwork(std::vector<Ref<AdsNetworkManager>> newNetworks,
                                     std::vector<int> blocks) {
    IAAController& self = Instance();
    // Adapters that are also in the new list survive; the others are destroyed, last first, and
    // empty references are skipped. The new blocks need one entry per network for each format, or
    // Block throws at the missing position.
    for (auto old = self.networks.rbegin(); old != self.networks.rend(); ++old)
        if (*old && std::ranges::find(newNetworks, *old) == newNetworks.end()) (*old)->DestroyComponent();
    self.networks = std::move(newNetworks);
    self.activeNetwork = std::move(blocks);
    Initialization();
}

// Finds a format's slice of the flat table and decodes it. With 3 networks, the format of value 1
// owns positions 3 to 5, and an entry of -98 there means network -98 + 100 = 2, switched off.
// Switched-off networks stay in the result so that ApplyTable can clear their flags; an index out
// of range throws.
std::vector<IAAController::TableEntry> IAAController::Block(AdFormat format) const {
    std::vector<TableEntry> block;
    for (size_t position = 0; position < networks.size(); ++position) {
        const int entry = activeNetwork.at(static_cast<size_t>(format) * networks.size() + position);
        block.push_back(
            {*networks.at(static_cast<size_t>(entry < 0 ? entry + ACTIVE_NUMBER : entry)), entry >= 0});
    }
    return block;
}

void IAAController::ApplyTable() {
    for (auto [network, enabled] : Block(AdFormat::AppOpen))
        network.useAppOpenAds = enabled;
    for (auto [network, enabled] : Block(AdFormat::Interstitial))
        network.useInterstitialAds = enabled;
    for (auto [network, enabled] : Block(AdFormat::Reward))
        network.useRewardsAds = enabled;
    // The position counts switched-off networks too: entries 1, -100, 2 give network 1 priority 0,
    // network 0 kNoBanner and network 2 priority 2.
    for (int position = 0; auto [network, enabled] : Block(AdFormat::Banner)) {
        network.bannerPriority = enabled ? position : AdsNetworkManager::kNoBanner;
        ++position;
    }
}

// The skip switch pays the reward without an ad. Otherwise neither the interval nor IsEnableAds is
// checked, since the player asked for this ad; when no network takes it, a toast says so and only
// the callback runs.
void IAAController::ShowRewardAds(AdAction callback, AdAction reward, const std::string& adsPosition) {
    if (SkipAds()) {
        Run(callback);
        return Run(reward);
    }
    InitializationConsentIfNeed();
    const auto show = [&](AdsNetworkManager& network) {
        return network.ShowRewardsAds(callback, reward, adsPosition);
    };
    if (Instance().Offer(AdFormat::Reward, show)) return;
    Message("Ads Is Not Ready");
    Run(callback);
}

void IAAController::ShowInterstitialAds(AdAction callback, const std::string& adsPosition,
                                        bool ignoreAdsInterval, bool callbackIfFail,
                                        std::optional<float> delay) {
    if (SkipAds()) return Run(callback);
    IAAController& self = Instance();
    const auto show = [&](AdsNetworkManager& network) {
        return network.ShowInterstitialAds(callback, adsPosition);
    };
    // Offer comes last because it shows the ad. MayInterrupt comes first, so the consent check is
    // renewed even when interstitials are off. A false callbackIfFail drops the callback here, yet
    // the skip switch above still runs it.
    const bool started = self.MayInterrupt(ignoreAdsInterval, delay) && self.baseConfig->IsEnableInterAds() &&
                         self.Offer(AdFormat::Interstitial, show);
    if (!started && callbackIfFail) Run(callback);
}

void IAAController::ShowAppOpenAds(AdAction callback, const std::string& adsPosition, bool ignoreAdsInterval,
                                   std::optional<float> delay) {
    const auto show = [&](AdsNetworkManager& network) {
        return network.ShowAppOpenAds(callback, adsPosition);
    };
    const bool started = !SkipAds() && Instance().MayInterrupt(ignoreAdsInterval, delay) &&
                         Instance().Offer(AdFormat::AppOpen, show);
    if (!started) Run(callback);
}

// What comes before every ad that the player did not ask for.
bool IAAController::MayInterrupt(bool ignoreAdsInterval, std::optional<float> delay) {
    // Stored even if no ad follows; OpenAds reads it later, when an adapter opens the ad.
    currentDelayShow = delay.value_or(delayShow);
    InitializationConsentIfNeed();
    return IsEnableAds() && (ignoreAdsInterval || Time::RealNow() >= nextTimeShowAds);
}

bool IAAController::Offer(AdFormat format, const std::function<bool(AdsNetworkManager&)>& show) {
    for (auto [network, enabled] : Block(format)) {
        if (!enabled || !show(network)) continue;
        nextTimeShowAds = kUntilTheAdCloses;
        return true;
    }
    return false;
}

void IAAController::ShowBanner(int priority) {
    InitializationConsentIfNeed();
    if (Instance().IsEnableAds()) Instance().ChangeBanner(priority).Detach();
}

// There is no IsEnableAds check here, so a banner can still be taken down after ads have been
// disabled.
void IAAController::HideBanner() {
    InitializationConsentIfNeed();
    Instance().ChangeBanner(std::nullopt).Detach();
}

Task<> IAAController::ChangeBanner(std::optional<int> priority) {
    const bool show = tempShowBanner = priority.has_value();
    co_await Until([this] { return baseConfig->IsCanShowBanner(); });
    co_await NextFrame();
    // Another request may have come during the waits. After a show and then a hide the flag is
    // false, so the show ends here and the hide goes through; after two shows both go on, each
    // with its own priority.
    if (tempShowBanner != show) co_return;

    const auto& changed = Shared<InAppAdvertisingEvent>().OnBannerChangeStatus;
    if (!show) changed.Raise(false);
    for (auto [network, enabled] : Block(AdFormat::Banner)) {
        if (!enabled) continue;
        if (!show)
            network.HideBanner();
        else if (network.ShowBanner(*priority))
            changed.Raise(true);
    }
}

void IAAController::DelayShowAdInterstitial() {
    Instance().nextTimeShowAds = Time::RealNow() + Instance().baseConfig->InterstitialAdsIntervalTime();
}

bool IAAController::IsAdsShowing() {
    return std::ranges::any_of(Instance().networks,
                               [](const auto& network) { return network->IsAdsShowing(); });
}

bool IAAController::SkipAds() {
    return Prefs().GetInt(kSkipAdsKey, 0) > 0;
}

bool IAAController::IsEnableAds() const {
    try {
        return baseConfig->IsEnableAds();
    } catch (const std::exception&) {
        // A config that throws counts as ads being enabled.
        return true;
    }
}

std::string IAAController::GetAdFormatString(AdFormat format) {
    const auto self = Shared<Launch>().instance;
    if (!self) return {};
    switch (format) {
        case AdFormat::AppOpen: return self->adFormatAppOpen;
        case AdFormat::Interstitial: return self->adFormatInterstitial;
        case AdFormat::Reward: return self->adFormatReward;
        case AdFormat::Banner: return self->adFormatBanner;
    }
    return {};
}

void IAAController::Message(const std::string& text) {
    constexpr std::int64_t kShort = 0;
    const AndroidRef activity = Shared<IAndroidBridge>().CurrentActivity();
    if (!activity) return;
    auto runnable = std::make_shared<AndroidProxy>("java.lang.Runnable");
    runnable->On(
        "run", [toast = Shared<IAndroidBridge>().FindClass("android.widget.Toast"), activity, text, kShort] {
            toast->Call<AndroidRef>("makeText", activity, text, kShort)->Call("show");
        });
    // Android needs a thread with a looper to show a toast, so the work is handed to the
    // activity's UI thread.
    activity->Call("runOnUiThread", runnable);
}

void IAAController::ShowLoadingShield() {
    Instance().loadingAdsShield->SetActive(true);
}

void IAAController::HideLoadingShield() {
    Instance().loadingAdsShield->SetActive(false);
}

void IAAController::OpenAds(AdAction show) {
    ShowLoadingShield();
    Queue(std::move(show), currentDelayShow);
}

void IAAController::OpenAdsNoShield(AdAction show) {
    MainThreadDispatcher::RunOnMainThread(std::move(show));
}

void IAAController::HideAds(AdAction closed) {
    // Without a shield the interval starts at once and the closing callback is queued. With one,
    // the callback runs after delayHide while the shield still covers the game, and only then does
    // HideAdsAction start the interval and lower the shield.
    if (!loadingAdsShield->IsActive()) {
        DelayShowAdInterstitial();
        return MainThreadDispatcher::RunOnMainThread(std::move(closed));
    }
    const auto closeThenLower = [this, closed] {
        Run(closed);
        HideAdsAction();
    };
    Queue(Bind(*this, closeThenLower), delayHide);
}

void IAAController::HideAdsAction() {
    DelayShowAdInterstitial();
    HideLoadingShield();
}

void IAAController::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    // A second return within the delay replaces the first and restarts the countdown, so one
    // app-open request follows rather than two.
    MainThreadDispatcher::SingletonExecuteOnMainThread(Bind(*this, &IAAController::ShowAdsComeback),
                                                       kComebackDelay);
}

void IAAController::ShowAdsComeback() {
    // The exchange comes first so that this return uses up the flag even when an ad is showing;
    // otherwise a later return would be ignored by mistake.
    if (std::exchange(ignoreAdsReturn, false) || IsAdsShowing()) return;
    ShowAppOpenAds(nullptr, "return_game");
}

void IAAController::AddGUI() {
    if (debugTable && !attachedTable) attachedTable = debugTable(Node());
}

void IAAController::RemoveGUI() {
    if (const auto table = std::exchange(attachedTable, nullptr)) table->DestroyComponent();
}

}  // namespace mm
