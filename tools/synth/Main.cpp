/*
 * Renders one recipe with its bank of instruments, then writes the sound to a wave file or, with
 * --measure, prints its length and levels. The exit code is 2 for a wrong number of arguments and
 * 1 when loading, mixing or writing throws.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string_view>

#include "Mix.h"

using namespace mm::synth;

namespace {

void PrintMeasures(const char* name, const Recipe& recipe, const Samples& samples) {
    // A loop goes from its last sample straight to its first, so the larger the difference, the
    // louder the click.
    float seam = 0;
    for (const Channel& channel : samples)
        seam = std::max(seam, std::abs(channel.front() - channel.back()));
    std::printf("%s: %.2f s, peak %.1f dB, loudness %.1f dB (asked %.1f), step from end to start %.4f\n",
                name, double(samples[0].size()) / kSampleRate, Decibels(Peak(samples)),
                Decibels(Loudness(samples, LoudnessWindow(recipe))), recipe.loudness, seam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: synth BANK.json RECIPE.json (OUTPUT.wav | --measure)\n", stderr);
        return 2;
    }
    const char *bankPath = argv[1], *recipePath = argv[2], *output = argv[3];
    try {
        const Recipe recipe = LoadRecipe(recipePath, bankPath);
        const Samples samples = Mix(recipe);
        if (output == std::string_view("--measure"))
            PrintMeasures(recipePath, recipe, samples);
        else
            WriteWave(samples, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", recipePath, error.what());
        return 1;
    }
}
