#pragma once

#include "Recipe.h"

namespace mm::synth {

// A cue comes out in mono, ending where it has died away; music in stereo, looping without a seam.
// The result has the recipe's loudness, or less where its peaks would otherwise come near full scale.
// Throws for a track that makes no sound.
Samples Mix(const Recipe& recipe);

// The stretch over which the loudness of this recipe is judged.
double LoudnessWindow(const Recipe& recipe);

}  // namespace mm::synth
