#pragma once

namespace mm {

class AssetStore;

// Registers the template "arena/<theme>" of every theme. Each has an RPGMapGraphicMove on its root, belongs
// at the world's origin, and brings its own light and weather.
void RegisterArenas(AssetStore& store);

}  // namespace mm
