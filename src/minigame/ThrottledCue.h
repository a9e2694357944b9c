#pragma once

#include "engine/core/Time.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

// A cue that hundreds of balls may ask for at once, and that is heard as a quick, even patter.
class ThrottledCue {
public:
    ThrottledCue() = default;
    ThrottledCue(std::string_view name, float secondsApart) : cue(name), secondsApart(secondsApart) {}

    void Play(vec3 position) {
        if (Time::RealNow() < silentUntil) return;
        silentUntil = Time::RealNow() + secondsApart;
        cue.PlayAudioCue(position);
    }

private:
    AudioCue cue;
    float secondsApart = 0;
    double silentUntil = 0;
};

}  // namespace mm
