#pragma once

namespace mm {

class AssetStore;

// Registers the popups that every part of the game opens.
void RegisterWidgets(AssetStore& store);

}  // namespace mm
