#pragma once

#include "Recipe.h"

namespace mm::synth {

// Adds one layer of one note to `output`, which grows to hold it.
void PlayLayer(const Layer& layer, const Note& note, Channel& output);

}  // namespace mm::synth
