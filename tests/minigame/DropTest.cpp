/*
 * Plays the ball drop from touch to payout and checks what a player would see, hear or be paid. A
 * test registers a board made from data, opens it with a number of shots, and then either touches
 * the screen or puts balls straight into play. Time moves on as the test runs frames or seconds,
 * so where a gun, block or ball stands is checked at a known moment. Payouts arrive through the
 * manager's events, and opening another board clears them.
 */
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "minigame/MiniGameTest.h"
#include "minigame/board/BoardLayout.h"
#include "minigame/board/EffectBlocks.h"
#include "minigame/board/Field.h"
#include "support/Allocations.h"
#include "support/SoundTest.h"
#include "toolkit/audio/AudioManager.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using input::Lift, input::Move, input::Press;
using testing::ElementsAre;

// The value fills both entries of the pair. A gate of 3 shows X3 and turns one ball into three,
// the ball itself and two new ones.
BoardData::Gate Gate(float y, int value) {
    return {{.at = {0, y}, .width = 9}, {value, value}};
}

// Lengthens "board" to "board+", "board++" and so on until the key is free, because one test may
// open several boards. The template holds its own copy of the board, since it can be built after
// this call has returned.
std::string Registered(BoardData board) {
    AssetStore& store = Shared<AssetStore>();
    std::string key = "board";
    while (store.Contains(key))
        key += '+';
    store.RegisterTemplate(key, [board](SceneObject& root) { BuildBoard(root, board); });
    return key;
}

class Drop : public MiniGameTest<> {
protected:
    float GunX() const { return game.gun->LocalPosition().x; }
    // Goes past touch, gun and aiming. A new ball joins the live list at the back, which is why
    // the last entry is the one just shot.
    Ball& Shoot(vec3 position, vec3 velocity) {
        balls.ShootBall(position, velocity);
        return *balls.LiveBalls().back();
    }
};

TEST_F(Drop, BlocksDecideWhatAShotPays) {
    const BoardData::Bumper bumper{{.at = {0, -2}, .width = 9}, 13};
    const BoardData::Bumper lower{{.at = {0, -4}, .width = 9}, 13};
    // Pay is per shot and three shots are fired: gates of 2, 5, 5 and 3 make 150 of one ball, so
    // the score is 450. A gate of 3 above a bumper pays 9, and a second bumper further down adds
    // nothing.
    for (const auto& [board, pay] : std::vector<std::pair<BoardData, int>>{
             {{}, 1},
             {{.gates = {Gate(0, 1)}}, 1},
             {{.gates = {Gate(3, 3), Gate(0, 4)}}, 12},
             {{.gates = {Gate(0, 3)}, .bumpers = {bumper}}, 9},
             {{.gates = {Gate(0, 3)}, .bumpers = {bumper, lower}}, 9},
             {{.gates = {Gate(4, 2), Gate(2, 5), Gate(0, 5), Gate(-2, 3)}}, 150},
             {{.gates = {Gate(0, 2)}, .pegs = {{0, 3}}}, 2}}) {
        Open(Registered(board), 3);
        TapAt(0);
        ASSERT_TRUE(RunToTheEnd());
        RunSeconds(1);
        EXPECT_THAT(scores, ElementsAre(3 * pay));
        EXPECT_EQ(collected, 3 * pay);
        EXPECT_EQ(game.scoreText->Text(), std::to_string(3 * pay));
        EXPECT_EQ(game.ballCountText->Text(), "0");
    }
}

TEST_F(Drop, AGateFansItsNewBallsOutAroundTheParent) {
    balls.inGameConfig.angleRandom = vec2(20);
    Open(Registered({.gates = {Gate(0, 3)}}), 1);
    EXPECT_EQ(root.FindInChildren<MultiplyEffectBlock>()->valueText->Text(), "X3");
    const Ball& parent = Shoot(kMiniGameOrigin + kRight, -kRight * 5.0f);
    // Single fixed steps end the loop close to the moment of the split, before the balls have
    // moved far from their starting offsets.
    while (balls.LiveBalls().size() == 1)
        engine->Step(Time::kFixedDelta);

    std::vector<float> angles;
    // The parent comes first in the list and flies towards -x, so x is negated to make 0 degrees
    // mean straight ahead of it.
    for (const Ref<Ball>& child : balls.LiveBalls().subspan(1)) {
        const vec3 offset = child->GetBodyInfo().position - parent.GetBodyInfo().position;
        angles.push_back(std::round(glm::degrees(std::atan2(offset.z, -offset.x))));
    }
    EXPECT_THAT(angles, ElementsAre(0, 30));
}

TEST_F(Drop, ABouncedBallFliesThroughOthersButNotInItsNextLife) {
    Open(Registered({}), 1);
    // Stops the ball, fires another at it along z and asks whether it was pushed the same way. It
    // then releases the balls, so the next call starts with an empty board.
    const auto collides = [&](Ball& ball) {
        ball.SetVelocity(vec3(0));
        Shoot(ball.GetBodyInfo().position + kForward, -kForward * 9.0f);
        RunSeconds(0.3);
        const bool pushed = ball.GetBodyInfo().velocity.z < -1;
        balls.ReleaseAllBall();
        return pushed;
    };
    const Ref<Ball> ball = Shoot(kMiniGameOrigin, vec3(0));
    balls.SetBounce(*ball, field::kBumperLayer, vec3(0));
    EXPECT_FALSE(collides(*ball));
    // Released balls are used again, so spawning repeats until this same ball comes back. Only
    // then does the last check speak of its next life.
    do {
        balls.ReleaseAllBall();
        balls.SpawnBall(kMiniGameOrigin, vec3(0), 0);
    } while (balls.LiveBalls().back() != ball);
    EXPECT_TRUE(collides(*ball));
}

TEST_F(Drop, ASlidingBlockTurnsAtItsLimitsAndStopsWhenTouched) {
    BoardData::Gate gate = Gate(0, 2);
    gate.width = 5;
    gate.slide = {.between = {-1, 1.5f}, .speed = 6};
    Open(Registered({.gates = {gate}}), 1);
    SceneObject& block = root.FindInChildren<MoveEffectBlock>()->Node();
    std::vector<float> places;
    // The place is recorded before the frame runs, so the starting place counts too. The check
    // wants the exact limits, so a block that overshot by part of a step would fail.
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        places.push_back(block.LocalPosition().x);
    EXPECT_THAT(std::ranges::minmax(places), testing::FieldsAre(-1, 1.5f));

    TapAt(0);
    ASSERT_TRUE(RunToTheEnd());
    const float stoppedAt = block.LocalPosition().x;
    RunFrames(5);
    EXPECT_EQ(block.LocalPosition().x, stoppedAt);
    // Switching the block off and on starts it again from the middle: one frame later it is a
    // single step of 6 units per second away, on either side.
    block.SetActive(false);
    block.SetActive(true);
    RunFrames();
    EXPECT_NEAR(std::abs(block.LocalPosition().x), 6 * kStep, 1e-4);
}

// The press at 4.9 is held to 4, and the second press only marks where the drag begins. Dragging
// from 1 to -1 is a length of 2, so the gun heads for 2; one frame covers 0.35 of the way, to 3.3.
TEST_F(Drop, TheFirstTouchPlacesTheGunAndDragsMoveItByTheirLength) {
    Open(Registered({}), 30);
    Touch<Press>(4.9f);
    EXPECT_FLOAT_EQ(GunX(), 4);
    Touch<Lift>(4.9f);
    Touch<Press>(1);
    EXPECT_FLOAT_EQ(GunX(), 4);
    Touch<Move>(-1);
    EXPECT_NEAR(GunX(), 4 - 2 * 0.35f, 1e-3);
    RunSeconds(1);
    EXPECT_NEAR(GunX(), 2, 1e-3);
    root.SetActive(false);
    EXPECT_EQ(GunX(), 0);
}

TEST_F(Drop, AFingerOnTheUiNeitherFiresNorSteers) {
    Instantiate(NewObject(), "Hud", [](SceneObject& hud) {
        hud.Add<Canvas>();
        theme::Panel(hud).Size(300, 600);
    });
    Open(Registered({}), 30);
    TapAt(0);
    RunSeconds(1);
    EXPECT_EQ(game.ballCountText->Text(), "30");

    // The tap beside the panel brings the gun to 3. The press that follows lands on the panel, so
    // the gun must stay there.
    TapAt(3);
    Touch<Press>(0);
    RunSeconds(1);
    EXPECT_NEAR(GunX(), 3, 1e-3);
}

TEST_F(Drop, TheHintShowsAfterTenIdleSecondsUntilTheFirstTouch) {
    bool shown = false;
    Shared<MiniGameChannels>().tutorial.OnEventRaised.Subscribe(camera, [&](bool value) { shown = value; });
    Open(Registered({}), 1);
    RunSeconds(9.9);
    EXPECT_FALSE(shown);
    RunSeconds(0.2);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(scores.empty());
    TapAt(0);
    EXPECT_FALSE(shown);

    // A board that was touched at once shows no hint, however long it then stays idle.
    Open(Registered({}), 1);
    TapAt(0);
    RunSeconds(11);
    EXPECT_FALSE(shown);
    root.SetActive(false);
}

TEST_F(Drop, GoesOnWhileShotsAreLeft) {
    // Every ball is collected in the frame of its shot.
    balls.inGameConfig.releasePos = 100;
    // No ball is in flight between these shots, yet a single score of 4 must come, so an empty
    // board does not end the round while shots remain.
    Open(Registered({}), 4);
    TapAt(0);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_THAT(scores, ElementsAre(4));
}

TEST_F(Drop, EndsSoonAfterTheLastBallHasComeToRest) {
    // The rails form a V that catches the ball, so it comes to rest without being collected and
    // the score is 0.
    Open(Registered({.rails = {{{-2, 2}, {0, 0}, {2, 2}}}}), 1);
    TapAt(0);
    Time::SetScale(2);
    ASSERT_TRUE(RunUntil([&] { return !balls.LiveBalls().empty(); }));
    double lastActive = 0;
    ASSERT_TRUE(RunUntil([&] {
        // This must be asked first: once the score is in, the list of live balls is empty and has
        // no entry 0.
        if (!scores.empty()) return true;
        if (glm::length(balls.LiveBalls()[0]->GetBodyInfo().velocity) > 0.2f) lastActive = Time::Now();
        return false;
    }));
    EXPECT_NEAR(Time::Now() - lastActive, 0.75, 0.1);
    EXPECT_THAT(scores, ElementsAre(0));
    EXPECT_TRUE(balls.LiveBalls().empty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Drop, APauseOutlastsALiftAndLeavesASlowBallAsItIs) {
    Open(Registered({}), 1);
    Touch<Press>(3);
    // The ball starts with no speed. If the lift set time going again, it would fall within the
    // second, and the exact zero would fail.
    const Ball& ball = Shoot(kMiniGameOrigin, vec3(0));
    Time::SetScale(0);
    Touch<Lift>(3);
    RunSeconds(1);
    EXPECT_EQ(ball.GetBodyInfo().velocity, vec3(0));
}

TEST_F(Drop, BallsAddNoDrawCallAndAWaitingBoardAllocatesNothing) {
    Open("boards/three_lanes", 1);
    RunSeconds(3);
    const size_t calls = engine->Draw().commands.size();
    EXPECT_EQ(AllocationsOf([&] { RunSeconds(1); }), 0u);
    const size_t corners = engine->Draw().vertices.size();
    // The balls may add four corners each, 4000 in all, but must fit into the draw calls the board
    // already had.
    for (int ball = 0; ball < 1000; ++ball)
        Shoot(kMiniGameOrigin, vec3(0));
    EXPECT_EQ(engine->Draw().vertices.size(), corners + 4000);
    EXPECT_EQ(engine->Draw().commands.size(), calls);
}

TEST_F(Drop, TheBoardFitsBetweenHudAndBannerAndTakesATouchInTheFarthestCorner) {
    constexpr float kHud = 75, kBanner = 70;
    screen.notch = 60;
    for (const ivec2 size : {ivec2(540, 1260), ivec2(540, 1170), ivec2(540, 960), ivec2(768, 1024)}) {
        screen.size = size;
        // The view depends on the screen's size, so the camera is placed again before a board
        // position is turned into pixels.
        Frame();
        const Box room{{0, kBanner}, screen.SafeArea().max - vec2(0, kHud)};
        EXPECT_TRUE(room.Contains(PixelOf({5, field::kCeiling + 0.6f})));
        EXPECT_TRUE(room.Contains(PixelOf({-5, -9.6f})));

        Open(Registered({}), 1);
        Tap(vec2(size) - 1.0f);
        EXPECT_TRUE(RunToTheEnd());
    }
}

using DropSound = MiniGameTest<SoundTest>;

TEST_F(DropSound, HundredsOfPopsAreHeardAndDoNotClip) {
    NewObject().Add<AudioManager>();
    // Each of the six shots can grow to 5 * 4 * 4 = 80 balls, 480 in all, so more than 300 can be
    // collected within the five seconds heard.
    Open(Registered({.gates = {Gate(4, 5), Gate(1, 4), Gate(-2, 4)}}), 6);
    TapAt(0);
    const Heard heard = Hear(5);
    EXPECT_GT(collected, 300);
    EXPECT_GT(heard.rms, 0.02f);
    EXPECT_LT(heard.peak, 0.7f);
}

}  // namespace
}  // namespace mm
