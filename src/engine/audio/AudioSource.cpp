/*
 * Resets the playing state of a source and adds it to or removes it from the shared Audio in step
 * with `started`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Shared.h"

namespace mm {

void AudioSource::Play(const AudioClip& newClip) {
    // Removes a source that was still started, so that it is not added twice.
    Stop();
    clip = &newClip;
    if (!IsLive()) return;
    started = needsVoice = true;
    Shared<Audio>().Add(*this);
}

void AudioSource::Stop() {
    if (std::exchange(started, false)) Shared<Audio>().Remove(*this);
    paused = false;
    time = 0;
}

void AudioSource::SetPlaybackTime(float seconds) {
    time = clip ? std::clamp(seconds, 0.0f, clip->Length()) : 0;
    needsVoice = true;
}

}  // namespace mm
