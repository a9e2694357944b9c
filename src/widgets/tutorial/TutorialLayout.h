#pragma once

namespace mm {

class SceneObject;

// The template of GameTutorialElement.
void BuildTutorial(SceneObject& root);

}  // namespace mm
