/*
 * Plays clips on a fixed set of OpenAL sources, one for each voice number. Both ways of opening
 * build a Device and pass it through Open, which makes a bank only if there is a context. Start
 * loads a voice and sets its whole mix; Adjust then sends only changes, which it finds by
 * comparing with the mix that Apply last stored. The AL calls name no context, so they act on the
 * one that Device made current.
 */
#include "engine/audio/VoiceBank.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace mm {
namespace {

// Discards standard error while it lasts. Each sound system that OpenAL tries and does not find complains
// there, and they share no switch. Setting ALSOFT_LOGLEVEL lets them speak.
class Hush {
public:
    Hush() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // The copy of standard error is what the destructor puts back. If no step gets this far,
        // `usual` stays -1 and the destructor leaves the stream alone.
        usual = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (usual >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (usual < 0) return;
        dup2(usual, STDERR_FILENO);
        close(usual);
    }

private:
    int usual = -1;
};

}  // namespace

struct VoiceBank::Device {
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened) {
        // OpenAL stops reading at the closing 0, so these must come after the caller's attributes.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (handle) context = alcCreateContext(handle, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() {
        if (context) {
            // The order matters: a context must not be current when it is destroyed, and a device
            // can be closed only after its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
};

std::unique_ptr<VoiceBank> VoiceBank::OpenSpeakers() {
    const Hush hush;
    return Open(std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{}));
}

std::unique_ptr<VoiceBank> VoiceBank::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
    return Open(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::unique_ptr<VoiceBank> VoiceBank::Open(std::unique_ptr<Device> device) {
    // Without a context the Device is dropped here, and its destructor closes a handle that did
    // open.
    return std::unique_ptr<VoiceBank>(device->context ? new VoiceBank(std::move(device)) : nullptr);
}

VoiceBank::VoiceBank(std::unique_ptr<Device> device)
    : device(std::move(device)), sources(kVoices), mixes(kVoices) {
    // OpenAL is not to weaken a sound by distance: the loudness comes from the mix's gain, and
    // positions only give the direction.
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, sources.data());
}

VoiceBank::~VoiceBank() {
    // A buffer still attached to a source cannot be deleted, so the sources go first. The device
    // member is destroyed after this body, so the context is still there for both.
    alDeleteSources(kVoices, sources.data());
    for (auto [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
}

void VoiceBank::Start(int voice, const AudioClip& clip, float time, const Mix& mix) {
    const ALuint source = sources.at(voice);
    // OpenAL refuses a new buffer on a source that is playing or paused; rewinding puts it in the
    // initial state.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, ALint(Buffer(clip)));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, clip.channels == 2);
    alSourcef(source, AL_SEC_OFFSET, time);
    Apply(voice, mix);
    if (!mix.paused) alSourcePlay(source);
}

void VoiceBank::Adjust(int voice, const Mix& mix) {
    if (mix == mixes.at(voice)) return;
    // Must be read before Apply overwrites the stored mix.
    const bool wasPaused = mixes[voice].paused;
    Apply(voice, mix);
    if (mix.paused == wasPaused) return;

    ALint state = AL_STOPPED;
    alGetSourcei(sources[voice], AL_SOURCE_STATE, &state);
    if (mix.paused)
        alSourcePause(sources[voice]);
    else if (state != AL_STOPPED)  // playing a voice that has run out would start it again
        alSourcePlay(sources[voice]);
}

void VoiceBank::Stop(int voice) {
    alSourceStop(sources.at(voice));
}

void VoiceBank::Render(int frames, std::vector<float>& samples) {
    const std::size_t first = samples.size();
    // A stereo frame is two floats: 100 frames add 200 to what the caller already has.
    samples.resize(first + 2 * std::size_t(frames));
    alcRenderSamplesSOFT(device->handle, samples.data() + first, frames);
}

unsigned VoiceBank::Buffer(const AudioClip& clip) {
    // Buffers are keyed by the address of the clip, so its samples are uploaded once, and later
    // changes to them are not heard.
    auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     clip.samples.data(), ALsizei(clip.samples.size() * sizeof(std::int16_t)),
                     clip.sampleRate);
    }
    return entry->second;
}

void VoiceBank::Apply(int voice, const Mix& mix) {
    constexpr float kSpeakerAngle = std::numbers::pi_v<float> / 6;
    const ALuint source = sources[voice];
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    // Pan moves the sound along a circle of radius 1 in front of the listener: 0 is straight ahead
    // at (0, 0, -1), and 1 is 30 degrees to the right at about (0.5, 0, -0.87).
    alSource3f(source, AL_POSITION, std::sin(mix.pan * kSpeakerAngle), 0, -std::cos(mix.pan * kSpeakerAngle));
    alSourcei(source, AL_LOOPING, mix.loop);
    mixes[voice] = mix;
}

}  // namespace mm
