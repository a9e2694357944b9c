#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace mm {

enum class Rolloff { Logarithmic, Linear };

// Plays one clip. Its playback time follows the engine's real time, with a sound device or without one, so
// that the game runs the same either way. Changes to its fields are heard from the end of the frame.
class AudioSource : public Component {
public:
    bool loop = false;

    MixerGroup output = MixerGroup::Master;
    // When voices run short, the lower number is heard.
    int priority = 128;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;

    // From 0, heard as it is, to 1, placed and softened by where it stands from the listener.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    // Degrees that the sound fills: at 180 it has no direction left.
    float spread = 0;

    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    // From the beginning, unless the source is not live. The clip must outlast the playing.
    void Play(const AudioClip& newClip);
    // The clip played last, or null.
    const AudioClip* Clip() const { return clip; }
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    // Still true under the listener's pause.
    bool IsPlaying() const { return started && !paused; }

    // Seconds into the clip.
    float PlaybackTime() const { return time; }
    void SetPlaybackTime(float seconds);

private:
    friend class Audio;

    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    float time = 0;
    bool started = false;
    bool paused = false;
    bool needsVoice = false;
};

}  // namespace mm
