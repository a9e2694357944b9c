/*
 * Shares a fixed number of voices among the playing sources. Update hands out voices, refreshes
 * their mix, then moves each source's own clock on and drops those that have ended. The clock does
 * not depend on a voice, so sources run and end on time even when unheard or without a device,
 * where `bank` is null.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace mm {
namespace {

// Copies of a clip that start together only add up to one loud copy, and a pile of them drowns everything
// else.
constexpr double kLeastGapBetweenCopies = 0.04;
constexpr int kMostCopies = 4;

// With distances from 2 to 10, a source at 6 gets 2 / 6 = 0.33 on the logarithmic curve and 4 / 8
// = 0.5 on the linear one. Beyond 10 the first stays at 0.2 and the second at 0.
float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.minDistance || source.maxDistance <= source.minDistance) return 1;
    distance = std::min(distance, source.maxDistance);
    if (source.rolloff == Rolloff::Logarithmic) return source.minDistance / distance;
    return (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
}

}  // namespace

Audio::Audio() {
    const SoundOutput output = Engine::Current().Options().sound;
    if (output == SoundOutput::None) return;
    isLoopback = output == SoundOutput::Loopback;
    bank = isLoopback ? VoiceBank::OpenLoopback() : VoiceBank::OpenSpeakers();
    if (!bank) Log::Info("There is no sound device; playing in silence.");
}

const AudioClip& Audio::Clip(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    const auto bytes = ReadFile(AssetPath(fmt::format("sounds/{}.wav", name)));
    if (!bytes) throw std::runtime_error(fmt::format("There is no sound \"{}\"", name));
    // Map entries do not move when others are added, so voices can keep pointers to their clips.
    return clips.emplace(name, AudioClip::FromWave(std::string(name), *bytes)).first->second;
}

void Audio::SetPaused(bool value) {
    paused = value;
    if (bank) AdjustVoices();
}

void Audio::Update() {
    if (bank) {
        for (AudioSource* source : playing)
            if (source->needsVoice) StartVoice(*source);
        AdjustVoices();
        if (isLoopback) bank->Render(RoundToInt(Time::RealDelta() * VoiceBank::kLoopbackRate), recording);
    }
    for (AudioSource* source : playing)
        if (!IsHeld(*source)) Advance(*source, Time::RealDelta());
    // Ended sources are removed after the loop, as Advance must not change the list being walked.
    std::erase_if(playing, [](const AudioSource* source) { return !source->started; });
}

void Audio::Remove(AudioSource& source) {
    std::erase(playing, &source);
    if (Voice* voice = VoiceOf(source)) {
        bank->Stop(IndexOf(*voice));
        // Voices hold plain pointers, so none may keep one to a source that is being removed.
        voice->source = nullptr;
    }
}

bool Audio::IsHeld(const AudioSource& source) const {
    return source.paused || (paused && !source.ignoreListenerPause);
}

void Audio::Advance(AudioSource& source, float seconds) {
    const float length = source.clip->Length();
    source.time += seconds * std::max(source.pitch, 0.0f);
    if (source.time < length) return;
    if (source.loop) {
        // Keeps the overshoot: in a clip of 2 seconds, 2.2 becomes 0.2, and the loop does not
        // drift.
        source.time = std::fmod(source.time, length);
        return;
    }
    source.started = false;
    source.time = 0;
    // The device is a little behind the engine's clock, so the voice is left to run out.
    if (Voice* voice = VoiceOf(source)) voice->source = nullptr;
}

VoiceBank::Mix Audio::MixOf(const AudioSource& source) const {
    constexpr float kNoDirection = 180;
    const vec3 offset = source.Node().Position() - listenerPosition;
    // A spread of 180 takes away all direction. At 90, a source straight to the side counts as
    // 0.5, and a spatial blend of 0.5 makes that a pan of 0.25.
    const float side = Normalized(offset).x * Clamp01(1 - source.spread / kNoDirection);
    const float level = Clamp01(source.volume) *
                        Lerp(1.0f, Attenuation(source, glm::length(offset)), source.spatialBlend) *
                        (source.ignoreListenerVolume ? 1 : listenerVolume) * mixer.Gain(source.output);
    return {.gain = source.mute ? 0 : level,
            .pitch = std::max(source.pitch, 0.0f),
            .pan = std::clamp(source.panStereo + side * source.spatialBlend, -1.0f, 1.0f),
            .loop = source.loop,
            .paused = IsHeld(source)};
}

bool Audio::IsCrowded(const AudioClip& clip) const {
    int copies = 0;
    for (const Voice& voice : voices) {
        if (!voice.source || voice.clip != &clip) continue;
        // True once four copies are found, or one that began less than 0.04 seconds ago. Voices
        // left to run out have no source and do not count.
        if (++copies == kMostCopies || Time::RealNow() - voice.startedAt < kLeastGapBetweenCopies)
            return true;
    }
    return false;
}

Audio::Voice* Audio::VoiceOf(const AudioSource& source) {
    const auto found = std::ranges::find(voices, &source, &Voice::source);
    return found == voices.end() ? nullptr : &*found;
}

// A free voice if there is one, else that of the least important sound; of equals, the one that started
// first.
Audio::Voice* Audio::FindVoiceFor(const AudioSource& source) {
    // A source that already has a voice starts again on it, without the test for crowding.
    if (Voice* own = VoiceOf(source)) return own;
    if (!source.loop && IsCrowded(*source.clip)) return nullptr;
    // A larger priority number means less important: of 128 and 200, the negated 200 is the
    // smallest and is picked. Among free voices the one started longest ago comes first, which
    // gives recent sounds time to run out.
    Voice& best = *std::ranges::min_element(voices, {}, [](const Voice& voice) {
        return std::tuple(voice.source != nullptr, voice.source ? -voice.source->priority : 0,
                          voice.startedAt);
    });
    // An occupied voice is given up only to a strictly more important source, so equals do not cut
    // each other off.
    return !best.source || best.source->priority > source.priority ? &best : nullptr;
}

void Audio::StartVoice(AudioSource& source) {
    Voice* voice = FindVoiceFor(source);
    // A loop waits for its turn; any other sound would come too late.
    source.needsVoice = !voice && source.loop;
    if (!voice) return;
    // Has to come before the voice is overwritten. A loop that loses its voice asks again; other
    // sounds run on unheard.
    if (voice->source && voice->source != &source) voice->source->needsVoice = voice->source->loop;
    *voice = {&source, source.clip, Time::RealNow()};
    // Starts at the source's clock, so a loop that had to wait comes in where it would have been
    // by now.
    bank->Start(IndexOf(*voice), *source.clip, source.time, MixOf(source));
}

void Audio::AdjustVoices() {
    for (const Voice& voice : voices)
        if (voice.source) bank->Adjust(IndexOf(voice), MixOf(*voice.source));
}

}  // namespace mm
