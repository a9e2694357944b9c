#pragma once

namespace mm {

class AssetStore;
class SceneObject;
class UnitGraphic;
struct BodyData;

// Checks each file of content/bodies and registers it as the template "unit/<body>".
void RegisterBodies(AssetStore& store);

// `root` is an inactive object.
UnitGraphic& BuildBody(SceneObject& root, const BodyData& data);

}  // namespace mm
