/*
 * Compares the processor time of a thousand-ball pile-up in the full engine with that of the same
 * scene in bare Box2D, and reports an error when the game is too slow. Both bins take walls, start
 * positions, radius and gravity from the same constants. Each benchmark iteration advances both
 * worlds by one fixed step, one after the other, and adds to two totals that are judged after the
 * loop.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>

#include "engine/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/device/VirtualDevices.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "minigame/balls/InGameBalls.h"

// A thousand balls that fall into a closed bin and pile up, in the game and in bare Box2D.
namespace mm {
namespace {

constexpr int kBalls = 1000;
constexpr int kColumns = 20;
constexpr int kSteps = 500;
constexpr float kRadius = 0.2f;
constexpr float kGravity = -11;
constexpr double kWorstRatio = 1.3;
// Gravity pulls towards negative x, so the first box is the floor, with its surface at x = -7, and
// the other two are the side walls.
constexpr std::array<Box, 3> kWalls{{{{-9, -7}, {-7, 7}}, {{-9, -7}, {30, -5}}, {{-9, 5}, {30, 7}}}};

// Neighbours start 0.47 apart, more than the diameter of 0.4, so none overlap. Ball 999 is in row
// 49, column 19, and starts at (17.03, 4.43), inside the walls at -5 and 5.
vec2 StartOf(int ball) {
    const int row = ball / kColumns;
    return vec2(row, ball % kColumns) * 0.47f + vec2(-6, -4.6f + 0.1f * static_cast<float>(row % 2));
}

class BareBin {
public:
    BareBin() {
        // Sleeping bodies are skipped by the solver, so a settled pile would make the later steps
        // almost free.
        world.SetAllowSleeping(false);
        for (const Box& wall : kWalls) {
            b2PolygonShape box;
            box.SetAsBox(wall.Size().x / 2, wall.Size().y / 2);
            Add(b2_staticBody, wall.Center(), box);
        }
        b2CircleShape circle;
        circle.m_radius = kRadius;
        for (int ball = 0; ball < kBalls; ++ball)
            Add(b2_dynamicBody, StartOf(ball), circle);
    }

    void Step() { world.Step(Time::kFixedDelta, Physics::kVelocityIterations, Physics::kPositionIterations); }

private:
    void Add(b2BodyType type, vec2 position, const b2Shape& shape) {
        b2BodyDef body;
        body.type = type;
        body.position = {position.x, position.y};
        body.fixedRotation = true;
        world.CreateBody(&body)->CreateFixture(&shape, 1)->SetFriction(0);
    }

    b2World world{{kGravity, 0}};
};

// A whole frame of the engine, and the balls' own logic.
class GameBin {
public:
    GameBin() {
        Shared<Physics>().SetGravity({kGravity, 0, 0});
        Shared<Physics>().MakeLayersCollide(0, 0);
        balls.inGameConfig = {.maxScale = 1, .minVelocity = 1};
        Instantiate(Shared<World>().Persistent(), "Bin", [&](SceneObject& bin) {
            for (const auto [low, high] : kWalls)
                bin.Add<Collider>(shape::Polygon{
                    {{low.x, 0, low.y}, {high.x, 0, low.y}, {high.x, 0, high.y}, {low.x, 0, high.y}}});
            auto& factory = bin.Add<BallFactory>();
            factory.inGameBalls = balls;
            factory.ballPrefab = [](SceneObject& ball) -> Rigidbody& { return ball.Add<Rigidbody>(kRadius); };
        });
        for (int ball = 0; ball < kBalls; ++ball)
            balls.ShootBall({StartOf(ball).x, 0, StartOf(ball).y}, vec3(0));
    }

    void Step() {
        engine.Step(Time::kFixedDelta);
        balls.BallLogic();
    }
    size_t LiveCount() const { return balls.LiveBalls().size(); }

private:
    TemporaryFolder folder;
    VirtualScreen screen;
    VirtualOperatingSystem os;
    // Members are built in this order and destroyed in reverse, so the folder, screen and system
    // must stay above the engine that uses them.
    Engine engine{screen, os, {.dataFolder = folder.Path()}};
    InGameBalls& balls = Shared<InGameBalls>();
};

// Processor time, so that other work on the machine does not count.
template <class Bin>
double MillisecondsOfStep(Bin& bin) {
    const std::clock_t start = std::clock();
    bin.Step();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void ThousandBalls(benchmark::State& state) {
    GameBin game;
    BareBin bare;
    double gameTime = 0;
    double bareTime = 0;
    for (auto step : state) {
        benchmark::DoNotOptimize(step);
        gameTime += MillisecondsOfStep(game);
        bareTime += MillisecondsOfStep(bare);
    }
    state.counters["game_ms"] = gameTime / kSteps;
    state.counters["box2d_ms"] = bareTime / kSteps;
    state.counters["ratio"] = gameTime / bareTime;
    // Lost balls would make the game's steps cheaper and the ratio meaningless.
    if (game.LiveCount() != kBalls) state.SkipWithError("balls left the bin");
    if (gameTime > kWorstRatio * bareTime)
        state.SkipWithError("the game takes over 1.3 times as long as Box2D");
}
// The fixed count is what makes kSteps the right divisor for the mean times.
BENCHMARK(ThousandBalls)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mm
