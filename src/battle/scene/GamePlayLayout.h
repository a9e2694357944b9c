#pragma once

namespace mm {

class AssetStore;
class Camera;
class RPGGamePlayManager;
class SceneObject;

// Checks the battle's content, and registers the bodies, the arenas and the gameplay scene.
void RegisterBattle(AssetStore& store);

// Builds the fight alone below `root`, an inactive object at the world's origin, where its arena will go too.
RPGGamePlayManager& BuildBattle(SceneObject& root, Camera& camera);

}  // namespace mm
