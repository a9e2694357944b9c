#pragma once

namespace mm {

class SceneObject;
class UnitGUI;

// Makes `parent` the home of the status effects and the floating texts of the units in its scene.
void AddBattleEffects(SceneObject& parent);

// Health bars, each on an inactive object of its own.
UnitGUI& BuildHeroBar(SceneObject& root);
UnitGUI& BuildEnemyBar(SceneObject& root);

}  // namespace mm
