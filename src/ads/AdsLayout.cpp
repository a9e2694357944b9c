/*
 * Builds the ad controller and everything it works with from the setting "ads". One helper per
 * network adds its adapter component and copies in the unit ids, and AddAdController gathers the
 * adapters, the shield, the debug table's factory and the priority table. The numbers in that
 * table are positions in the controller's list of networks, so the enum, the table and the list
 * must change together.
 */
#include "ads/AdsLayout.h"

#include "ads/IAAController.h"
#include "ads/InAppAdvertisingConfig.h"
#include "ads/debug/IAATableGUI.h"
#include "ads/direct/DirectNetworkManager.h"
#include "ads/mediation/MediationNetworkManager.h"
#include "ads/plugin/CorvenaNetworkManager.h"
#include "engine/assets/Settings.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "services/overlay/Overlay.h"

namespace mm {
namespace {

// Indices in IAAController::networks.
enum Network { kMediation, kDirect, kPlugin };

// Marks a network as switched off for a format while keeping its identity: adding ACTIVE_NUMBER to
// the entry gives the index back.
constexpr int Off(Network network) {
    return network - IAAController::ACTIVE_NUMBER;
}

// Only the mediated banner reports its height, so it is the only one that the views can make room for.
constexpr std::array<int, 12> kTable{
    kDirect,    kMediation,   Off(kPlugin),  // App-open.
    kMediation, kDirect,      kPlugin,       // Interstitial.
    kMediation, kDirect,      Off(kPlugin),  // Rewarded.
    kMediation, Off(kDirect), Off(kPlugin),  // Banner.
};

BaseMediationNetworkManager& AddMediationAdapter(SceneObject& object, const Json& interstitialUnits) {
    const auto units = interstitialUnits.As<std::vector<std::string>>();
    // A single unit needs no waterfall. Any other number, an empty list included, goes to the
    // floor adapter, which takes the whole list.
    if (units.size() == 1) {
        auto& plain = object.Add<MediationNetworkManager>();
        plain.m_InterstitialAdUnitId = units.front();
        return plain;
    }
    auto& waterfall = object.Add<MediationFloorNetworkManager>();
    waterfall.SetInterstitialAdsUnitIds(units);
    return waterfall;
}

AdsNetworkManager& AddMediation(SceneObject& object, const Json& settings) {
    BaseMediationNetworkManager& network = AddMediationAdapter(object, settings["interstitialUnits"]);
    network.adPlatform = "mediation";
    Read(settings["sdkKey"], network.m_SdkKey);
    Read(settings["rewardedUnit"], network.m_RewardedAdUnitId);
    Read(settings["bannerUnit"], network.m_BannerAdUnitId);
    return network;
}

AdsNetworkManager& AddDirect(SceneObject& object, const Json& settings) {
    auto& network = object.Add<DirectNetworkManager>();
    network.adPlatform = "direct";
    Read(settings["appOpenUnit"], network.m_AdIdOpenApp);
    Read(settings["interstitialUnit"], network.m_AdIdInterstitial);
    Read(settings["rewardedUnit"], network.m_AdIdRewarded);
    Read(settings["bannerUnit"], network.m_AdIdBanner);
    return network;
}

AdsNetworkManager& AddPlugin(SceneObject& object, const Json& settings) {
    auto& network = object.Add<CorvenaNetworkManager>();
    network.adPlatform = "plugin";
    Read(settings["bannerPosition"], network.bannerPosition);
    return network;
}

SceneObject& AddShield(SceneObject& object) {
    SceneObject& shield = object.AddChild("LoadingAdsShield", false);
    overlay::MakeCanvas(shield, overlay::Layer::Shield);
    overlay::Backdrop(shield, {vec3(overlay::kInk), 0.6f});
    return shield;
}

// Its sizes are those for a screen 1080 pixels wide, so it is fitted to this one.
Component& AddDebugTable(SceneObject& object) {
    auto& table = object.Add<IAATableGUI>();
    // The argument is the change in width, not the new width: a screen 1080 wide gives 0, one 540
    // wide gives minus half a cell, and one 1620 wide gives plus half a cell.
    table.Resize(table.cellWidth * (static_cast<float>(Screen().Size().x) / 1080 - 1));
    return table;
}

}  // namespace

IAAController& AddAdController(SceneObject& managers) {
    return Instantiate(managers, "IAAController", [](SceneObject& object) -> IAAController& {
        const Json settings = Settings()["ads"];
        auto& controller = object.Add<IAAController>();
        controller.baseConfig = Shared<InAppAdvertisingConfig>();
        controller.loadingAdsShield = AddShield(object);
        // The function itself is handed over, so no table is built here.
        controller.debugTable = AddDebugTable;
        // The order must be that of the Network enum, because the table refers to the networks by
        // index. A braced list is evaluated from left to right, so the components are also added
        // in this order.
        controller.networks = {AddMediation(object, settings["mediation"]),
                               AddDirect(object, settings["direct"]), AddPlugin(object, settings["plugin"])};
        // Flattened as three entries for each of the four formats, in the order of AdFormat.
        // Within a format, an earlier place means a higher priority.
        controller.activeNetwork.assign(kTable.begin(), kTable.end());
        return controller;
    });
}

}  // namespace mm
