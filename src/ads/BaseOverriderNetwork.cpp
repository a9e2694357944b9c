/*
 * Builds the table that IAAController reads when it offers ads. AddNetwork hands out one
 * AdsNetwork per adapter, its setters change that network's entry and priority for a format, and
 * Overrider flattens them into one list, so the setters must be called before it.
 */
#include "ads/BaseOverriderNetwork.h"

#include <map>

#include "ads/IAAController.h"

namespace mm {

AdsNetwork::AdsNetwork(AdsNetworkManager& adapter, int index) : adsNetworkManager(adapter), index(index) {
    places.fill({.entry = index, .priority = index});
}

AdsNetwork& AdsNetwork::SetEnable(AdFormat format, bool on) {
    // Index 2 switched off becomes 2 - 100 = -98, which IAAController::Block turns back; this
    // needs indices below 100.
    places[static_cast<size_t>(format)].entry = on ? index : index - IAAController::ACTIVE_NUMBER;
    return *this;
}

AdsNetwork& AdsNetwork::SetPriority(AdFormat format, int priority) {
    places[static_cast<size_t>(format)].priority = priority;
    return *this;
}

AdsNetwork& BaseOverriderNetwork::AddNetwork(AdsNetworkManager& adapter) {
    // Growing a deque at its end leaves earlier references valid, so a returned AdsNetwork can be
    // kept across later calls.
    return networks.emplace_back(adapter, static_cast<int>(networks.size()));
}

void BaseOverriderNetwork::Overrider() {
    std::vector<Ref<AdsNetworkManager>> adapters;
    for (const AdsNetwork& network : networks)
        adapters.push_back(network.adsNetworkManager);

    std::vector<int> blocks;
    for (AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Reward, AdFormat::Banner}) {
        // Equal priorities keep the order of adding: priorities 5, 0, 5 for networks 0, 1, 2 give
        // the order 1, 0, 2.
        std::multimap<int, int> entryByPriority;
        for (const AdsNetwork& network : networks) {
            const auto [entry, priority] = network.places[static_cast<size_t>(format)];
            entryByPriority.emplace(priority, entry);
        }
        for (auto [priority, entry] : entryByPriority)
            blocks.push_back(entry);
    }
    IAAController::OverriderNetwork(std::move(adapters), std::move(blocks));
}

}  // namespace mm
