#pragma once

namespace mm {

class IAAController;
class SceneObject;

// Adds the ad controller to the managers scene, with its shield and the three networks of the setting "ads".
// The services must have been provided. Throws a ContentError for a bad setting.
IAAController& AddAdController(SceneObject& managers);

}  // namespace mm
