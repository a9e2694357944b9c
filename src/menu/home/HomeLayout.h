#pragma once

namespace mm {

class AssetStore;
class BasePage;
class MainMenuMap;
class SceneObject;

// The templates "island/<model>" that the chapters name.
void RegisterIslands(AssetStore& store);
MainMenuMap& BuildChapterMap(SceneObject& root);
// The page's scene must have its map already.
BasePage& BuildHomePage(SceneObject& page);

}  // namespace mm
