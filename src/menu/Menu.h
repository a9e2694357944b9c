#pragma once

namespace mm {

class AssetStore;

// Registers the main menu and all that opens from it.
void RegisterMenu(AssetStore& store);

}  // namespace mm
