#pragma once

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "model/identity/IdentityData.h"

// Loads heroes, gear, cards and chapters by id or by label. What is loaded stays for the launch, and a load
// that fails throws.
namespace mm::RPGIdentityDataUtility {

inline constexpr const char* HeroLabel = "hero";
inline constexpr const char* GearLabel = "gear";

// The keys that carry the label. It is an error in the log when there are none.
std::vector<std::string> LoadResourceLocations(std::string_view label);

// Null when no asset has the id, or when it is no T.
template <std::derived_from<IdentityData> T>
T* FindIdentityAsset(int id) {
    AssetStore& store = Shared<AssetStore>();
    const std::string key = std::to_string(id);
    return store.Contains(key) ? dynamic_cast<T*>(&store.Get<Asset>(key)) : nullptr;
}

template <std::derived_from<IdentityData> T>
Task<Ref<T>> LoadIdentityAssetAsync(int id) {
    return Shared<AssetStore>().Load<T>(std::to_string(id));
}

// In the order of the label's locations.
template <std::derived_from<IdentityData> T>
Task<std::vector<Ref<T>>> LoadIdentityAssetsAsync(std::string label) {
    std::vector<Task<Ref<T>>> loads;
    for (const std::string& location : LoadResourceLocations(label))
        loads.push_back(Shared<AssetStore>().Load<T>(location));
    return WhenAll(std::move(loads));
}

template <std::derived_from<IdentityData> T>
Task<Ref<T>> LoadRandomIdentityAssetAsync(std::string label) {
    const std::vector<std::string> locations = LoadResourceLocations(label);
    co_return co_await Shared<AssetStore>().Load<T>(Random::Pick(locations));
}

}  // namespace mm::RPGIdentityDataUtility
