/*
 * Checks the shipped sound files as data and the mixer by what it puts out. The data tests measure
 * peaks, lengths and loudness of the clips, so that a change to one sound cannot upset its balance
 * with the others. The playback tests start sources on objects of their own, advance time with
 * Hear or RunSeconds, and judge the samples that come out. Settings made on a source after Play
 * count from the next stretch of time that is run.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "support/SoundTest.h"

namespace mm {
namespace {

// The level of the loudest tenth of a second, in decibels of full scale. A shorter clip counts as if
// followed by silence.
float LoudestTenth(const AudioClip& clip) {
    // The samples of all channels are interleaved, so a tenth of a second holds a tenth of the
    // rate times the channels.
    const auto span = std::size_t(clip.sampleRate * clip.channels / 10);
    const auto energy = [&](std::size_t i) { return double(clip.samples[i]) * clip.samples[i]; };
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // A sliding window: each sample enters the sum and the one a span earlier leaves it, so
        // the clip is passed over just once.
        sum += energy(i) - (i >= span ? energy(i - span) : 0);
        loudest = std::max(loudest, sum);
    }
    // The mean square against that of full scale, with a factor of 10 because it is a power. A
    // steady half of full scale gives 10 * log10(0.25), about -6 dB; pure silence gives minus
    // infinity.
    return float(10 * std::log10(loudest / double(span) / (double(INT16_MAX) * INT16_MAX)));
}

struct Sound : SoundTest {
    static AudioSource& Play(std::string_view name) {
        auto& source = NewObject().Add<AudioSource>();
        source.Play(Shared<Audio>().Clip(name));
        return source;
    }
};

TEST_F(Sound, EverySynthesisedSoundIsAudibleLeavesHeadroomAndNeverClicks) {
    const auto names = ListAssets("sounds", ".wav");
    // Each sound needs its description and each description its sound, under the same name.
    ASSERT_EQ(names, ListAssets("art/sounds", ".json"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = Shared<Audio>().Clip(name);
        const auto [low, high] = std::ranges::minmax(clip.samples);
        // Negating a 16-bit sample yields an int, so even the lowest sample has a valid magnitude;
        // that is also why max is told its type.
        EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(5000), testing::Lt(24000)));
        // A cue starts and ends in silence, so this holds for it as it does for the seam of a loop.
        for (int channel = 0; channel < clip.channels; ++channel)
            EXPECT_NEAR(clip.samples[channel], *(clip.samples.end() - clip.channels + channel), 200);
        if (name.starts_with("music"))
            EXPECT_GT(clip.Length(), 20);
        else
            EXPECT_LT(clip.Length(), 2.5);
    }
}

TEST_F(Sound, TheClipsThatTakeTurnsInOneCueAreEquallyLoud) {
    const Json cues = Json::LoadAsset("content/sounds.json");
    for (const std::string& cue : cues.MemberNames()) {
        // Cues without a list of clips have nothing to compare.
        if (!cues[cue].Has("clips")) continue;
        SCOPED_TRACE(cue);
        std::vector<float> levels;
        for (const auto& clip : cues[cue]["clips"].As<std::vector<std::string>>())
            levels.push_back(LoudestTenth(Shared<Audio>().Clip(clip)));
        const auto [quietest, loudest] = std::ranges::minmax(levels);
        EXPECT_LT(loudest - quietest, 1);
    }
}

TEST_F(Sound, TheSoundsOfTheBallDropAreShortEnoughNotToSmear) {
    for (const char* name : {"ball_pop_1", "ball_pop_2", "ball_pop_3", "ball_pop_4", "ball_pop_5", "bounce",
                             "collect", "gun_shot"})
        EXPECT_LT(Shared<Audio>().Clip(name).Length(), 0.12) << name;
}

TEST_F(Sound, WhatIsHeardOverAndOverSitsUnderEveryFanfare) {
    const auto level = [](const char* name) { return LoudestTenth(Shared<Audio>().Clip(name)); };
    // Full scale is 0 dB and the levels lie below it, so the minimum comes from the list.
    float softestFanfare = 0;
    for (const char* name :
         {"win", "level_up", "reward", "legendary_rise", "epic_rise", "merge", "battle_start"})
        softestFanfare = std::min(softestFanfare, level(name));
    for (const char* name :
         {"hit_1", "hit_2", "hit_3", "critical", "bow", "axe_throw", "shotgun", "death", "block", "dodge",
          "enemy_swing", "bite", "stomp", "squish", "click", "ball_pop_1", "bounce", "collect", "gun_shot"})
        EXPECT_LT(level(name), softestFanfare) << name;
}

TEST_F(Sound, ABrokenFileIsRefused) {
    const std::string wave = *ReadFile(AssetPath("sounds/click.wav"));
    // Nothing at all, two files cut short, and one in which an extra byte shifts all that follows.
    for (const std::string& bytes : {std::string(), wave.substr(0, 44), wave.substr(0, 500), "x" + wave})
        EXPECT_THROW(AudioClip::FromWave("broken", bytes), std::runtime_error);
    EXPECT_THROW(Shared<Audio>().Clip("missing"), std::runtime_error);
}

TEST_F(Sound, EndsByTheRealClockAtItsPitchAndWaitsOutAPause) {
    // Game time stands still for the whole test, so whatever moves the sound on must be real time.
    Time::SetScale(0);
    AudioSource& source = Play("win");
    source.pitch = 2;
    EXPECT_GT(Hear(0.5).peak, 0.1f);

    Shared<Audio>().SetPaused(true);
    // This tenth is not judged; silence is demanded only of the 3 s after it.
    Hear(0.1);
    EXPECT_EQ(Hear(3).peak, 0);
    // Half a second at pitch 2 has played one second of the clip, and the pause added nothing.
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.01);

    Shared<Audio>().SetPaused(false);
    // What is left lasts (length - 1) / 2 at double speed. This stops 0.05 s short of the end, and
    // the next 0.1 s passes it.
    EXPECT_GT(Hear((source.Clip()->Length() - 1) / 2 - 0.05).peak, 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Hear(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, DistanceSoftensAPlacedSound) {
    // The comma makes sure that the sound is started before it is listened to.
    const float near = (Play("hit_1"), Hear(0.5).peak);
    AudioSource& far = Play("hit_1");
    far.spatialBlend = 1;
    far.Node().SetPosition({0, 0, 4});
    // Four units away, the peak falls to a quarter.
    EXPECT_NEAR(Hear(0.5).peak, near / 4, 0.005);
}

TEST_F(Sound, TheLimiterHoldsEveryVoiceAtOnceWithoutFlatteningTheWave) {
    for (int i = 0; i < VoiceBank::kVoices; ++i)
        Play("win").loop = true;
    RunSeconds(2);
    const std::vector<float> samples = Shared<Audio>().TakeRecording();
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0001f)));
    // Fewer than one sample in 200 may sit at the ceiling; plain clipping of so many voices would
    // leave long flat tops there.
    EXPECT_LT(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.999f; }),
              std::ssize(samples) / 200);
}

TEST_F(Sound, AnImportantSoundTakesTheVoiceOfALesserOne) {
    for (int i = 0; i < VoiceBank::kVoices; ++i) {
        AudioSource& filler = Play("lose");
        // Looping keeps each voice taken and muting keeps it silent, so any sound heard later must
        // come from the newcomer.
        filler.loop = filler.mute = true;
    }
    // Lets the fillers take their voices before the next sound asks for one.
    RunFrames();
    Play("hit_1");
    EXPECT_EQ(Hear(0.3).peak, 0);
    // A lower number ranks higher: at equal priority the sound stayed silent, with 0 it gets a
    // voice.
    Play("hit_1").priority = 0;
    EXPECT_GT(Hear(0.3).peak, 0.1f);
}

}  // namespace
}  // namespace mm
