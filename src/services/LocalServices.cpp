#include "services/LocalServices.h"

#include "engine/core/Shared.h"
#include "services/analytics/LocalAnalyticsSdk.h"
#include "services/android/LocalAndroidBridge.h"
#include "services/http/CurlHttpClient.h"
#include "services/remote/LocalRemoteConfig.h"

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
    ProvideUnlessPresent<IAndroidBridge, LocalAndroidBridge>();
    ProvideUnlessPresent<IHttpClient, CurlHttpClient>();
}

}  // namespace mm
