#pragma once

#include "minigame/MiniGameManager.h"

namespace mm {

// The middle of the board. It lies flat and is seen from above, with the world's -x down the screen.
inline constexpr vec3 kMiniGameOrigin{0, 0, -80};

struct BoardView {
    vec3 position;
    quat rotation;
};

// The pose from which a camera with that VerticalFieldOfView() frames the board on screens from 9:19.5 to
// 3:4. The top ninth of the screen is left to the HUD. Under 27 degrees, the camera is too far away for
// touches to reach the board.
BoardView MiniGameCameraPose(float fieldOfView);

// Checks the boards and registers their templates.
void RegisterMiniGame(AssetStore& store);

// Builds the whole ball drop on `root`, an inactive object, and moves that to kMiniGameOrigin.
MiniGameManager& BuildMiniGame(SceneObject& root, Camera& camera);

}  // namespace mm
