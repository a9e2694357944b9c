#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace mm {

// The chosen hero, standing on the island of the chapter that Play would start.
class IslandHero final : public Component {
public:
    // Also changes the body, if another hero has been chosen since.
    void StandOn(SceneObject& island);

private:
    Ref<SceneObject> body;
    std::string bodyKey;
};

}  // namespace mm
