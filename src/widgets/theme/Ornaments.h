#pragma once

#include "widgets/theme/Theme.h"

// Decoration that moves by itself, in real time.
namespace mm::theme {

// Slowly turning rays of light, for behind a prize.
Piece<Image> Rays(SceneObject& parent, float size, Color color);
// Makes the object swell and shrink a little, for ever.
void Breathe(SceneObject& object, float amount = 0.06f, float seconds = 0.7f);

}  // namespace mm::theme
