#pragma once

#include "engine/scene/SceneObject.h"
#include "minigame/board/BoardData.h"

namespace mm {

// Both build in the space that Field.h describes.

// What stays from board to board: the backdrop, the walls, the funnel and the surface that touches hit.
void BuildCabinet(SceneObject& root);
void BuildBoard(SceneObject& root, const BoardData& board);

}  // namespace mm
