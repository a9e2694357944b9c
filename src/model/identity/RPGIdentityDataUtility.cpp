/*
 * Fetches the asset keys under a label; an empty list is logged but still returned, so callers
 * must expect one.
 */
#include "model/identity/RPGIdentityDataUtility.h"

#include "engine/core/Log.h"

namespace mm {

std::vector<std::string> RPGIdentityDataUtility::LoadResourceLocations(std::string_view label) {
    std::vector<std::string> locations = Shared<AssetStore>().Locations(label);
    if (locations.empty()) Log::Error("No assets found with label: {}", label);
    return locations;
}

}  // namespace mm
