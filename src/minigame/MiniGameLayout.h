#pragma once

#include "minigame/MiniGameManager.h"

namespace mm {

// The middle of the board. It lies flat and is seen from above, with the world's -x down the screen.
inline constexpr vec3 kMiniGameOrigin{0, 0, -80};

struct BoardView {
    vec3 position;
    quat rotation;
    // Vertical.
    float fieldOfView;
};

// Frames the board on this screen, between the HUD and a banner.
BoardView MiniGameView();

// Checks the boards and registers their templates.
void RegisterMiniGame(AssetStore& store);

// Builds the whole ball drop on `root`, an inactive object, and moves that to kMiniGameOrigin.
MiniGameManager& BuildMiniGame(SceneObject& root, Camera& camera);

}  // namespace mm
