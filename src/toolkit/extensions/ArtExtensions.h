#pragma once

#include <string_view>

#include "engine/render/Geometry.h"
#include "engine/ui/Sprite.h"

namespace mm::ArtExtensions {

// The sprite of that name in a folder of art/sprites. Throws when there is none.
Sprite LoadAtlas(std::string_view path, std::string_view spriteName);

// Always none.
inline Sprite loadSprite(std::string_view /*name*/) {
    return {};
}

// The flat piece between an arc and its chord, facing forward. The arc runs from +x toward +y.
Geometry GenerateArchMesh(float radius, float angle);

}  // namespace mm::ArtExtensions
