/*
 * Checks that a silent recipe makes the mix throw, since no gain could lift it to the wanted
 * loudness, and that a sounding one lands within 0.1 dB.
 */
#include "Mix.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace mm::synth {
namespace {

TEST(Mix, ATrackThatMakesNoSoundIsRefusedRatherThanScaledIntoNoise) {
    Track track{.layers = {Layer{.gain = 0}}, .notes = {Note{.start = 0, .length = 0.1, .frequency = 440}}};
    Recipe recipe{.tracks = {track}};
    EXPECT_THROW(Mix(recipe), std::runtime_error);

    recipe.tracks[0].layers[0].gain = 1;
    EXPECT_NEAR(Decibels(Loudness(Mix(recipe), LoudnessWindow(recipe))), recipe.loudness, 0.1);
}

}  // namespace
}  // namespace mm::synth
