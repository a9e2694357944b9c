#pragma once

namespace mm {

class AssetStore;

// Registers the screens that lie over the battle: the HUD with the card view, pause, revive, win and lose.
void RegisterBattleViews(AssetStore& store);

}  // namespace mm
