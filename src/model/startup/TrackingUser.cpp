/*
 * Turns device facts and player progress into text properties for the tracker. The device's
 * properties go out once the tracker is ready, through a subscription if it isn't yet.
 * SetDynamicContent is separate: it takes the records from its caller and sends at once, without
 * checking for readiness.
 */
#include "model/startup/TrackingUser.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Devices.h"
#include "services/android/AndroidBridge.h"
#include "services/device/DeviceFacts.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

using enum USER_PROPERTIES_TYPE;

void Push(USER_PROPERTIES_TYPE property, const auto& value) {
    TrackerManager::SetUserProperties({property, fmt::format("{}", value)});
}

// 0 when the platform will not tell.
std::int64_t StorageGigabytes() {
    // The product is formed in 64 bits before the division, which drops the fraction: 4096 bytes
    // times 30,000,000 blocks is 122,880,000,000 bytes, reported as 114.
    constexpr std::int64_t kBytesPerGigabyte = 1 << 30;
    try {
        const AndroidRef volume = Shared<IAndroidBridge>().NewObject("android.os.StatFs", {DataPath("")});
        const std::int64_t gigabytes = volume->Call<std::int64_t>("getBlockSizeLong") *
                                       volume->Call<std::int64_t>("getBlockCountLong") / kBytesPerGigabyte;
        Log::Info("Total Storage: {} GB", gigabytes);
        return gigabytes;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void TrackingUser::Initialization() {
    if (TrackerManager::IsReady())
        GenerateTrackingUser();
    else
        TrackerManager::OnAnalyticsReady().Subscribe(*this, &TrackingUser::GenerateTrackingUser);
}

void TrackingUser::SetDynamicContent(const PlayerRecord& player, const InfoRecord& info) {
    Push(unlock_level, player.rpg.ChapterIndex);
    Push(hard_currency_current, player.resources.GetValue(ResourcesType::Gem));
    Push(soft_currency_current, player.resources.GetValue(ResourcesType::Coin));
    // Spelled out because fmt would print a bool in lower case.
    Push(status_internet, Os().IsNetworkReachable() ? "True" : "False");
    Push(monet_iap, info.iapCount);
    // Fixed at two decimals, so a float sum such as 4.9899998 is sent as 4.99.
    Push(monet_iap_value, fmt::format("{:.2f}", info.iapTotalValue));
    Push(monet_inter_impression, info.fullAdsCount);
    Push(monet_reward_impression, info.fullRewardCount);
}

void TrackingUser::GenerateTrackingUser() {
    Push(device_ram, DeviceFacts::SystemMemoryMegabytes());
    Push(device_chip, DeviceFacts::ProcessorType());
    Push(device_capacity, StorageGigabytes());
    Push(device_dpi, fmt::format("{:.5f}", Screen().Dpi()));
}

}  // namespace mm
