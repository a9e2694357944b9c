/*
 * Plays seeded random drops on each board in content/boards and checks that no ball escapes or
 * hangs, that all are collected, and that the aim changes the pay. A second test turns a playable
 * board into broken ones and expects an error that names the fault.
 */
#include <glm/matrix.hpp>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "minigame/MiniGameTest.h"
#include "minigame/board/BoardData.h"
#include "minigame/board/Field.h"

namespace mm {
namespace {

// A new ball may start a little way inside a wall, which then pushes it out.
bool IsOnTheBoard(vec2 place) {
    using namespace field;
    // 0 at the lower edge of kArea and 1 at the height of the mouth, so between them the permitted
    // half width goes from that of the area to that of the mouth.
    const float intoFunnel = Clamp01((place.y - kArea.min.y) / (kFunnelMouth.y - kArea.min.y));
    return place.y < kCeiling &&
           std::abs(place.x) < Lerp(kArea.max.x, kFunnelMouth.x, intoFunnel) + kBallRadius;
}

class Boards : public MiniGameTest<>, public testing::WithParamInterface<std::string> {
protected:
    // Plays one drop in long frames, which leave the physics as it is and make the test quick.
    void Drop(int shots, float x) {
        constexpr double kFrame = 0.1;
        Open("boards/" + GetParam(), shots);
        // Waits up to about 3 seconds, so that sliding parts stand somewhere else at each tap.
        for (int idle = Random::Range(0, 30); idle > 0; --idle)
            engine->Step(kFrame);
        TapAt(x);

        // Balls report world positions, while the limits are in the board's own space.
        const mat4 toBoard = glm::inverse(root.WorldMatrix());
        size_t inPlay = 0;
        int collectedBefore = 0;
        for (double seconds = 0; scores.empty(); seconds += kFrame) {
            ASSERT_LT(seconds, 20) << "the drop hangs";
            // Both numbers are taken before the step, because the step that brings the score also
            // ends the loop. What it collects must equal the balls that were in play just before.
            inPlay = balls.LiveBalls().size();
            collectedBefore = collected;
            for (const Ref<Ball>& ball : balls.LiveBalls())
                if (const vec2 place = toBoard * vec4(ball->GetBodyInfo().position, 1); !IsOnTheBoard(place))
                    FAIL() << "a ball escaped to " << place.x << ", " << place.y;
            engine->Step(kFrame);
        }
        ASSERT_EQ(collected - collectedBefore, inPlay) << "balls were left on the board";
    }
};

TEST_P(Boards, EveryDropEndsWithAllItsBallsAndAimMatters) {
    constexpr int kLanes = 10;
    constexpr int kDrops = 200;
    std::array<float, kLanes> payPerShot{};
    for (int seed = 0; seed < kDrops; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(static_cast<std::uint64_t>(seed));
        const int lane = seed % kLanes;
        const int shots = Random::Range(6, 13);
        // A fatal failure inside Drop leaves only Drop, so the wrapper is needed to end the test.
        // Each lane is a strip 0.8 wide: lane 3 aims between -1.6 and -0.8.
        ASSERT_NO_FATAL_FAILURE(Drop(shots, Lerp(-4.0f, 4.0f, (lane + Random::Value()) / kLanes)));
        // Each lane gets 200 / 10 = 20 drops, so adding a twentieth of each result gives the mean.
        payPerShot[lane] += static_cast<float>(collected) / shots / (kDrops / kLanes);
    }
    const auto [poor, good] = std::ranges::minmax(payPerShot);
    // If the best lane did not pay at least twice the worst, aiming would hardly matter.
    EXPECT_GE(good, 2 * poor);
    EXPECT_GE(poor, 3);
    EXPECT_THAT(good, testing::AllOf(testing::Ge(14), testing::Le(26)));
}

// Boards are found by listing the folder, so a new one is tested without a change here. Its name
// becomes the test's name and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Boards, testing::ValuesIn(ListAssets("content/boards", ".json")),
                         [](const auto& board) { return board.param; });

TEST(BoardData, RefusesABoardThatCannotBePlayed) {
    // Each patch replaces or adds only the lists it names and keeps the rest of this playable
    // board, so the expected fault is the one that surfaces. A rail that falls just 0.5 over a run
    // of 4, for example, is refused as not downhill.
    const Json sound = Json::Parse(R"({"gates": [{"at": [0, 0], "width": 2, "value": [2, 3]}]})", "board");
    for (
        const auto& [patch, fault] : std::vector<std::pair<std::string, std::string>>{
            {R"({"gates": []})", "gates: must have 1 to 20"},
            {R"({"gates": [{"at": [4, 0], "width": 2, "value": [2, 2]}]})", "gates[0].at"},
            {R"({"gates": [{"at": [0, 0], "width": 2, "value": [3, 2]}]})", "gates[0].value"},
            {R"({"bumpers": [{"at": [0, 0], "width": 2}]})", "bumpers[0].kick"},
            {R"({"bumpers": [{"at": [0, 0], "width": 2, "kick": 9, "slide": {"between": [0, 4], "speed": 1}}]})",
             "bumpers[0].slide"},
            {R"({"rails": [[[0, 0]]]})", "two points"},
            {R"({"rails": [[[-2, 0], [2, -0.5]]]})", "downhill"},
            {R"({"rails": [[[2, 2], [4.5, 0]]]})", "beside the wall"},
            {R"({"rails": [[[-2, 2], [2, -2]], [[2, 2], [-2, -2]]]})", "rails[1]: leaves no room"},
            {R"({"rails": [[[0, 2], [0, -2]]], "pegs": [[0.7, 0]]})", "pegs[0]: leaves no room"}})
        EXPECT_THAT([&] { sound.Patched(Json::Parse(patch, "board")).As<BoardData>(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
}

}  // namespace
}  // namespace mm
