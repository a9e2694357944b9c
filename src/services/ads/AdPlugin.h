#pragma once

// The classes of the in-house Android ad plugin, which is reached through the bridge. Its static methods are
//     init(application)
//     loadInterstitial(activity, load listener)
//     showInterstitial(activity, interstitial listener)
//     showBanner(activity, x, y, load listener)
// and it calls the listeners on a thread of its own.
namespace mm::adPlugin {

inline constexpr const char* kClass = "com.corvena.android.sdk.mediation.QVAdsPlugin";
// onAdLoaded(), onAdFailedToLoad()
inline constexpr const char* kLoadListener = "com.corvena.android.sdk.mediation.listener.QVMAdPluginListener";
// onAdsShowFail(), onAdsDismiss(), onAdsClick()
inline constexpr const char* kInterstitialListener =
    "com.corvena.android.sdk.mediation.listener.QVMInterstitialAdPluginListener";

}  // namespace mm::adPlugin
