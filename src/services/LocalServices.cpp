/*
 * Fills each service that has no provider yet with its local one, so whatever was provided before
 * ProvideLocalServices runs is kept. The ad settings are read ahead of the ad services that depend
 * on them; if that throws, the services above are already in place and the ad services are not.
 */
#include "services/LocalServices.h"

#include "engine/core/Shared.h"
#include "services/ads/local/LocalAdPlugin.h"
#include "services/ads/local/LocalConsentModule.h"
#include "services/ads/local/LocalDirectAdsSdk.h"
#include "services/ads/local/LocalMediationSdk.h"
#include "services/analytics/LocalAnalyticsSdk.h"
#include "services/android/LocalAndroidBridge.h"
#include "services/attribution/AttributionSdk.h"
#include "services/http/CurlHttpClient.h"
#include "services/overlay/LocalToast.h"
#include "services/remote/LocalRemoteConfig.h"
#include "services/review/LocalReviewService.h"

namespace mm {
namespace {

template <class Service, class Provider>
void ProvideUnlessPresent() {
    if (!FindShared<Service>()) Provide<Service, Provider>();
}

}  // namespace

void ProvideLocalServices() {
    ProvideUnlessPresent<IAnalyticsSdk, LocalAnalyticsSdk>();
    ProvideUnlessPresent<IRemoteConfig, LocalRemoteConfig>();
    if (!FindShared<IAndroidBridge>()) {
        // The toast and the ad plugin are installed into the local bridge itself, so this can't go
        // through ProvideUnlessPresent: a bridge provided earlier gets neither of them.
        auto& bridge = Provide<IAndroidBridge, LocalAndroidBridge>();
        InstallLocalToast(bridge);
        InstallLocalAdPlugin(bridge);
    }
    ProvideUnlessPresent<IHttpClient, CurlHttpClient>();
    ProvideUnlessPresent<IReviewService, LocalReviewService>();

    Shared<LocalAdSettings>();  // Read now, so that a bad one stops the start.
    ProvideUnlessPresent<IMediationSdk, LocalMediationSdk>();
    ProvideUnlessPresent<IDirectAdsSdk, LocalDirectAdsSdk>();
    ProvideUnlessPresent<IConsentModule, LocalConsentModule>();
    ProvideUnlessPresent<IAttributionSdk, LocalAttributionSdk>();
}

}  // namespace mm
