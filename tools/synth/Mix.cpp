/*
 * Turns a recipe into finished samples. PlayTrack renders each track alone and brings it to its
 * level, Mix spreads the tracks over the channels and the two effect sends, and the effects add
 * their output to the same mix. Then rumble goes, the end is folded or trimmed, and a single gain
 * sets the loudness, last because the earlier steps change it.
 */
#include "Mix.h"

#include <cmath>
#include <stdexcept>

#include "Effects.h"
#include "Voice.h"

namespace mm::synth {
namespace {

constexpr double kEffectTail = 2.5;
constexpr float kPeakCeiling = -3;

Channel PlayTrack(const Track& track, double window) {
    Samples solo(1);
    for (const Note& note : track.notes)
        for (const Layer& layer : track.layers)
            PlayLayer(layer, note, solo[0]);
    const float loudness = Loudness(solo, window);
    // Scaled up to its level, it would be nothing but noise and rounding.
    if (!(loudness > 0)) throw std::runtime_error("a track is silent");
    Scale(solo, Gain(track.level) / loudness);
    return std::move(solo[0]);
}

void Add(const Channel& source, float gain, Channel& target) {
    for (std::size_t i = 0; i < source.size(); ++i)
        target[i] += source[i] * gain;
}

// Takes out the offset and the rumble that use up headroom and that no phone can play.
void RemoveRumble(Channel& channel) {
    constexpr float kCutoff = 30;
    Filter filter;
    filter.Tune(kCutoff, 0.7f);
    for (float& sample : channel)
        sample = filter.Run(sample, Pass::High);
}

// What still rings at the end of a loop is heard over its beginning.
void FoldTail(Channel& channel, std::size_t length) {
    channel.resize(std::max(channel.size(), length));
    // The remainder lets a tail longer than the loop go round more than once: with a length of
    // 100, sample 250 lands on 50.
    for (std::size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

void TrimTail(Channel& channel, float peak) {
    constexpr float kFloor = -46;
    const float floor = peak * Gain(kFloor);
    // Stops at the loudest sample at the latest, and at once in silence, where the floor is 0 too.
    while (std::abs(channel.back()) < floor)
        channel.pop_back();
    const std::size_t fade = std::min(Frames(0.02), channel.size() / 4);
    for (std::size_t i = 0; i < fade; ++i)
        channel[channel.size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace

double LoudnessWindow(const Recipe& recipe) {
    return recipe.IsMusic() ? 2.0 : 0.1;
}

Samples Mix(const Recipe& recipe) {
    std::vector<Channel> played;
    std::size_t length = 0;
    for (const Track& track : recipe.tracks) {
        played.push_back(PlayTrack(track, LoudnessWindow(recipe)));
        length = std::max(length, played.back().size() + Frames(kEffectTail));
    }

    Samples mix(recipe.IsMusic() ? 2 : 1, Channel(length));
    Channel echo(length), reverb(length);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Track& track = recipe.tracks[i];
        // In stereo the squares of the two gains add up to 2, so a panned track keeps its power;
        // in the middle both are 1.
        Add(played[i], std::sqrt(1 - track.pan), mix.front());
        if (recipe.IsMusic()) Add(played[i], std::sqrt(1 + track.pan), mix.back());
        Add(played[i], track.echo, echo);
        Add(played[i], track.reverb, reverb);
    }
    AddEcho(echo, recipe.echoTime, mix);
    AddReverb(reverb, mix);

    for (Channel& channel : mix) {
        RemoveRumble(channel);
        if (recipe.IsMusic())
            FoldTail(channel, Frames(recipe.loopLength));
        else
            TrimTail(channel, Peak(mix));
    }
    const float wanted = Gain(recipe.loudness) / Loudness(mix, LoudnessWindow(recipe));
    // The smaller gain wins: asked for -16 dB, a mix whose peaks stand 15 dB above its loudness
    // ends at -18 dB, with peaks at -3.
    Scale(mix, std::min(wanted, Gain(kPeakCeiling) / Peak(mix)));
    return mix;
}

}  // namespace mm::synth
