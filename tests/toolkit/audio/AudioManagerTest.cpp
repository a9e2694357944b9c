/*
 * Plays cues through an audio manager and checks them in two ways: by listing the live sources in
 * the scene and by measuring the sound that Hear returns. A cue needs a manager to be heard, so
 * nearly all the tests add one first. Emitters are reused, and cross-fades and sequences run over
 * several frames, so time is stepped to a chosen moment just before or after a change.
 */
#include "toolkit/audio/AudioManager.h"

#include "engine/prefs/Preferences.h"
#include "support/SoundTest.h"
#include "toolkit/audio/AudioCueComponents.h"
#include "toolkit/audio/BackgroundMusic.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Cues : SoundTest {
    static AudioManager& AddManagerWithoutMusic() { return NewObject().Add<AudioManager>(); }

    static std::vector<AudioSource*> Sources() {
        auto sources = Shared<World>().Top().FindAllInChildren<AudioSource>();
        // A source that is not live can still be found in the tree, so it has to be dropped here
        // to make the rest count as playing.
        std::erase_if(sources, [](AudioSource* source) { return !source->IsLive(); });
        return sources;
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (AudioSource* source : Sources())
            names.push_back(source->Clip()->name);
        return names;
    }

    static AudioSource& SourceOf(std::string_view clip) {
        for (AudioSource* source : Sources())
            if (source->Clip()->name == clip) return *source;
        throw std::out_of_range("not playing");
    }
};

TEST_F(Cues, ACueIsHeardUnlessItsVolumeOrTheMastersIsZero) {
    // The preference has to be stored before the manager is added, which takes its starting volume
    // from there.
    Prefs().SetFloat("SFXVolume", 0);
    AudioManager& manager = AddManagerWithoutMusic();
    const auto peak = [&] { return AudioCue("hit").PlayAudioCue(), Hear(0.5).peak; };
    EXPECT_EQ(Shared<Audio>().mixer.GetFloat("SFXVolume"), -80);
    EXPECT_EQ(peak(), 0);

    Shared<AudioChannels>().sfxVolume.RaiseEvent(1);
    Shared<AudioChannels>().musicVolume.RaiseEvent(0);
    EXPECT_GT(peak(), 0.2f);
    Shared<AudioChannels>().masterVolume.RaiseEvent(0);
    EXPECT_EQ(peak(), 0);

    // The master's zero silences the output but leaves the group's own level at 1.
    EXPECT_EQ(manager.GetGroupVolume("SFXVolume"), 1);
    EXPECT_EQ(manager.GetGroupVolume("Voices"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("The AudioMixer parameter was not found"));
}

TEST_F(Cues, WithoutAManagerARequestOnlyWarns) {
    AudioCue cue("click");
    cue.PlayAudioCue();
    cue.StopAudioCue();
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(testing::StartsWith("An AudioCue play event was requested  for click, but nobody")));
    EXPECT_THROW(AudioCue("clack"), std::runtime_error);
}

TEST_F(Cues, AnEmitterGoesBackOnceAndAnOldHandleCannotStopItsNextSound) {
    AddManagerWithoutMusic();
    AudioCue first("click"), finished("click"), second("win"), third("lose"), fourth("heal");
    first.PlayAudioCue();
    finished.PlayAudioCue();
    // The request to finish and the natural end could both hand back the emitter; a double return
    // would let two later cues share one.
    finished.FinishAudioCue();
    RunSeconds(0.3);
    EXPECT_THAT(Playing(), ElementsAre());

    for (AudioCue* cue : {&second, &third, &fourth})
        cue->PlayAudioCue();
    EXPECT_FALSE(first.IsPlaying());
    // This handle belongs to a sound that has ended and whose emitter may now carry another cue,
    // so the stop must change nothing.
    first.StopAudioCue();
    EXPECT_THAT(Playing(), UnorderedElementsAre("win", "lose", "heal"));
}

TEST_F(Cues, ALoopPlaysUntilItIsStoppedOrHasFinishedItsPass) {
    AddManagerWithoutMusic();
    AudioCueSingleSO loop;
    loop.m_AudioClip = "win";
    loop.looping = true;
    AudioConfigurationSO configuration;
    AudioCue stopped(loop, Shared<AudioChannels>().effects, configuration), finished = stopped;
    stopped.PlayAudioCue();
    finished.PlayAudioCue();
    const float length = loop.GetClip()->Length();
    RunSeconds(1.5 * length);

    stopped.StopAudioCue();
    finished.FinishAudioCue();
    // Both loops stood at 1.5 lengths; the finishing one is still heard at 1.9 and has ended its
    // second pass by 2.1.
    RunSeconds(0.4 * length);
    EXPECT_THAT(Playing(), ElementsAre("win"));
    RunSeconds(0.2 * length);
    EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(Cues, AFastBattleDoesNotCutASoundShort) {
    AddManagerWithoutMusic();
    Time::SetScale(3);
    AudioCue("win").PlayAudioCue();
    // At scale 3 one real second is three game seconds, so an emitter released by game time would
    // fall silent too early.
    RunSeconds(1);
    EXPECT_GT(Hear(0.3).peak, 0.1f);
}

TEST_F(Cues, GroupsTakeTurns) {
    const auto takes = [](SequenceMode mode, std::vector<std::string> clips) {
        AudioClipsGroup group;
        group.sequenceMode = mode;
        group.audioClips = std::move(clips);
        std::string order;
        for (int i = 0; i < 8; ++i)
            if (const AudioClip* clip = group.GetNextClip()) order += clip->name.back();
        return order;
    };
    EXPECT_EQ(takes(SequenceMode::Sequential, {"hit_1", "hit_2", "hit_3"}), "12312312");
    // With two clips and no immediate repeat only the first pick is open; after it they must
    // alternate.
    EXPECT_THAT(takes(SequenceMode::RandomNoImmediateRepeat, {"hit_1", "hit_2"}),
                testing::AnyOf("12121212", "21212121"));
    EXPECT_EQ(takes(SequenceMode::RandomNoImmediateRepeat, {"hit_1"}), "11111111");
    EXPECT_EQ(takes(SequenceMode::Random, {}), "");
}

TEST_F(Cues, FourHundredBallsMultiplyingOverTheMusicStayWellBelowFullScale) {
    AddAudioManager(NewObject());
    RunSeconds(2);
    float peak = 0;
    for (int frame = 0; frame < 10; ++frame) {
        for (int ball = 0; ball < 400; ++ball)
            AudioCue("ball_pop").PlayAudioCue({ball, 0, 0});
        peak = std::max(peak, Hear(kStep).peak);
    }
    // The lower bound shows that the 4000 requests are audible, the upper one that they leave room
    // below full scale.
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f)));
}

TEST_F(Cues, MusicCrossFadesAtTheOldTracksTime) {
    AddManagerWithoutMusic();
    AudioCue menu("music_menu"), battle("music_battle");
    menu.PlayAudioCue();
    RunSeconds(3);
    menu.PlayAudioCue();
    EXPECT_THAT(Playing(), ElementsAre("music_menu"));

    battle.PlayAudioCue();
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(Hear(0.25).rms, 0.015f);
    const AudioSource &old = SourceOf("music_menu"), &next = SourceOf("music_battle");
    EXPECT_NEAR(next.PlaybackTime(), 3.5, 0.02);
    // Half a second in, 0.5625 is 0.75 squared, as a quadratic fall over two seconds gives, and
    // 0.75 is 1 minus 0.5 squared, as a quadratic rise over one second gives. Dividing by the
    // configured volume takes out each track's own level.
    EXPECT_NEAR(old.volume / menu.Configuration()->Volume, 0.5625, 0.02);
    EXPECT_NEAR(next.volume / battle.Configuration()->Volume, 0.75, 0.02);
    RunSeconds(1.6);
    EXPECT_THAT(Playing(), ElementsAre("music_battle"));

    // The old position now lies beyond the end of the menu track, so the menu starts from zero.
    SourceOf("music_battle").SetPlaybackTime(Shared<Audio>().Clip("music_menu").Length() + 1);
    menu.PlayAudioCue();
    EXPECT_EQ(SourceOf("music_menu").PlaybackTime(), 0);
}

TEST_F(Cues, ThePlaylistSwellsButNeverOverridesThePlayersSwitch) {
    AudioManager& manager = AddAudioManager(NewObject());
    RunSeconds(1.6);
    Shared<BackgroundMusic>().Play(BackgroundMusic::kMenu);
    RunFrames(2);
    EXPECT_EQ(manager.MusicVolume(), 1);

    Shared<BackgroundMusic>().Play(BackgroundMusic::kBattle);
    RunSeconds(0.75);
    EXPECT_NEAR(manager.MusicVolume(), 0.75, 0.02);
    // The player's switch comes in the middle of the swell, and neither the rest of it nor the
    // next Play may raise the volume again.
    Shared<AudioChannels>().musicVolume.RaiseEvent(0);
    RunSeconds(2);
    Shared<BackgroundMusic>().Play(BackgroundMusic::kMenu);
    EXPECT_EQ(Hear(2.5).peak, 0);
    EXPECT_THAT(Playing(), ElementsAre("music_menu"));
}

TEST_F(Cues, LosingTheFocusMutesAndTheVolumeComesBackInFullEvenInAPausedGame) {
    Prefs().SetFloat("MasterVolume", 0.9f);
    AudioManager& manager = AddAudioManager(NewObject());
    RunSeconds(2);
    Time::SetScale(0);
    engine->SetFocus(false);
    RunSeconds(0.1);
    EXPECT_EQ(Hear(0.5).peak, 0);

    engine->SetFocus(true);
    RunSeconds(0.1);
    // Focus goes again while the volume may still be on its way back; the level to return to must
    // stay 0.9 and not become a half-risen one.
    engine->SetFocus(false);
    engine->SetFocus(true);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(manager.GetGroupVolume("MasterVolume"), 0.9f);
    EXPECT_GT(Hear(0.5).peak, 0.02f);
}

TEST_F(Cues, ASequencePlaysEachCueAtItsTimeUntilItIsDisabled) {
    AddManagerWithoutMusic();
    auto& sequence = NewObject().Add<AudioCueSequence>();
    sequence.m_Sequences = {{0, AudioCue("win")}, {0.5f, AudioCue("lose")}, {1, AudioCue("heal")}};
    sequence.PlayAudioCue();
    RunSeconds(0.4);
    EXPECT_THAT(Playing(), ElementsAre("win"));
    RunSeconds(0.2);
    // Disabled at 0.6 s, the sequence never reaches its entry at 1 s, while sounds already begun
    // play on.
    sequence.SetEnabled(false);
    RunSeconds(0.6);
    EXPECT_THAT(Playing(), UnorderedElementsAre("win", "lose"));
    sequence.StopAudioCue();
    EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(Cues, ASequenceStartedAgainSetsItsEntriesBackAndBothRunsCountThemDown) {
    AddManagerWithoutMusic();
    auto& sequence = NewObject().Add<AudioCueSequence>();
    sequence.m_Sequences = {{0, AudioCue("win")}, {0.5f, AudioCue("lose")}};
    sequence.PlayAudioCue();
    RunSeconds(0.2);
    sequence.PlayAudioCue();
    EXPECT_THAT(Playing(), ElementsAre("win", "win"));
    // Two runs take 0.5 s off in 0.25 s.
    RunSeconds(0.2);
    // After 0.2 s the two runs have taken off 0.4 s and 0.1 s is left; by 0.3 s the entry is due,
    // and it plays once, not once per run.
    EXPECT_THAT(Playing(), ElementsAre("win", "win"));
    RunSeconds(0.1);
    EXPECT_THAT(Playing(), UnorderedElementsAre("win", "win", "lose"));
}

TEST_F(Cues, ACuePlaysASecondAfterItsStartUnlessItWasDisabledMeanwhile) {
    AddManagerWithoutMusic();
    const auto add = [](std::string_view name) -> AudioCueBehaviour& {
        auto& behaviour = NewObject().Add<AudioCueBehaviour>();
        behaviour.m_AudioCue = AudioCue(name);
        behaviour.m_PlayOnStart = true;
        return behaviour;
    };
    add("win");
    AudioCueBehaviour& interrupted = add("lose");
    RunSeconds(0.9);
    interrupted.SetEnabled(false);
    // Enabling again does not restart the wait: 1.2 s later, more than the full second, lose is
    // still not heard.
    interrupted.SetEnabled(true);
    EXPECT_THAT(Playing(), ElementsAre());
    RunSeconds(1.2);
    EXPECT_THAT(Playing(), ElementsAre("win"));
}

}  // namespace
}  // namespace mm
