#pragma once

#include "engine/assets/AssetStore.h"

namespace mm {

inline constexpr const char* kManagersScene = "Managers";
inline constexpr const char* kTextSettings = "TextSettings";

// Registers every asset, template and scene of the game. A bad content file throws.
void RegisterCatalogue(AssetStore& store);

}  // namespace mm
