#pragma once

#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/tween/Tween.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

class AudioManager;

// The playlist: `Shared<BackgroundMusic>().Play(BackgroundMusic::kBattle)`.
class BackgroundMusic : public Asset {
public:
    static constexpr int kMenu = 0;
    static constexpr int kBattle = 1;

    std::vector<AudioCue> backgroundCues{AudioCue("music_menu"), AudioCue("music_battle")};
    // The music volume that a change of track swells to, unless the music is switched off.
    float volumeValue = 1;

    // Starts the menu's track.
    void Initialization(AudioManager& audioManager);
    // Asking for the current track changes nothing.
    void Play(int index);
    // Lets the current track finish. One on the music channel plays on until another replaces it.
    void StopAudio();

private:
    void Swell();

    Ref<AudioManager> manager;
    int currentIndex = -1;
    Tween swell;
};

}  // namespace mm
