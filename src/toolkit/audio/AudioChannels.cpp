/*
 * Forwards requests for sound to the handler set for each kind and returns its answer. Every slot
 * holds one function, so setting another replaces it. Without a handler the request is logged and
 * answered with null or false, so callers need not check for a listener first.
 */
#include "toolkit/audio/AudioChannels.h"

#include "engine/core/Log.h"

namespace mm {
namespace {

void WarnOfNoListener(std::string_view request) {
    Log::Warning(
        "An AudioCue {}, but nobody picked it up. Check why there is no AudioManager already loaded, and "
        "make sure "
        "it's listening on this AudioCue Event channel.",
        request);
}

}  // namespace

Ref<SoundEmitter> AudioCueEventChannelSO::RaisePlayEvent(AudioCueSO& cue,
                                                         const AudioConfigurationSO& configuration,
                                                         vec3 position) const {
    if (OnAudioCuePlayRequested) return OnAudioCuePlayRequested(cue, configuration, position);
    // The joined string lives until the call returns, long enough for the string_view parameter.
    WarnOfNoListener("play event was requested  for " + cue.name);
    return nullptr;
}

bool AudioCueEventChannelSO::RaiseStopEvent(Ref<SoundEmitter> emitter) const {
    // The handler's result tells AudioCue whether to forget its emitter; the false below makes it
    // keep the reference.
    if (OnAudioCueStopRequested) return OnAudioCueStopRequested(emitter);
    WarnOfNoListener("stop event was requested");
    return false;
}

bool AudioCueEventChannelSO::RaiseFinishEvent(Ref<SoundEmitter> emitter) const {
    if (OnAudioCueFinishRequested) return OnAudioCueFinishRequested(emitter);
    WarnOfNoListener("finish event was requested");
    return false;
}

}  // namespace mm
