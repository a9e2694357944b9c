/*
 * Switches the playlist to one track and swells the music volume from silence at each change.
 * Initialization has to run first: without a manager the cues still go out, but no swell starts.
 */
#include "toolkit/audio/BackgroundMusic.h"

#include "toolkit/audio/AudioManager.h"

namespace mm {

void BackgroundMusic::Initialization(AudioManager& audioManager) {
    manager = audioManager;
    // The player's switch holds over a swell that is under way.
    auto& volumeChanged = Shared<AudioChannels>().musicVolume.OnEventRaised;
    volumeChanged.Unsubscribe(*this);
    volumeChanged.Subscribe(*this, [this] { swell.Kill(); });
    // Makes the Play below count as a change even when the menu was current already.
    currentIndex = -1;
    Play(kMenu);
}

void BackgroundMusic::Play(int index) {
    if (std::exchange(currentIndex, index) == index) return;
    for (int track = static_cast<int>(backgroundCues.size()) - 1; track >= 0; --track) {
        AudioCue& cue = backgroundCues[static_cast<size_t>(track)];
        if (track == index) {
            cue.PlayAudioCue();
            Swell();
        } else if (cue.IsPlaying()) {
            cue.FinishAudioCue();
        }
    }
}

void BackgroundMusic::StopAudio() {
    if (currentIndex >= 0 && currentIndex < std::ssize(backgroundCues))
        backgroundCues[static_cast<size_t>(currentIndex)].FinishAudioCue();
}

void BackgroundMusic::Swell() {
    constexpr float kSwellTime = 1.5f;
    // Volume 0 with no swell running means that the music is off. During a swell it is only the
    // start, so the new swell goes ahead.
    if (!manager || (manager->MusicVolume() <= 0 && !swell.IsActive())) return;
    swell.Kill();
    swell = tween::Value(*manager, 0.0f, volumeValue, kSwellTime,
                         Bind(*manager, &AudioManager::ChangeMusicVolume));
}

}  // namespace mm
