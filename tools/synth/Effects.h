#pragma once

#include "Samples.h"

// Each effect adds what it makes of `send` to `mix`, which is as long as `send`.
namespace mm::synth {

// Repeats that darken as they fade; in stereo they alternate between the sides.
void AddEcho(const Channel& send, double time, Samples& mix);
// A small, soft room.
void AddReverb(const Channel& send, Samples& mix);

}  // namespace mm::synth
