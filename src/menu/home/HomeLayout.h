#pragma once

namespace mm {

class AssetStore;
class BasePage;
class SceneObject;

// The templates "island/<model>" that the chapters name.
void RegisterIslands(AssetStore& store);
void BuildChapterMap(SceneObject& root);
// The page's scene must have its map already.
BasePage& BuildHomePage(SceneObject& page);

}  // namespace mm
