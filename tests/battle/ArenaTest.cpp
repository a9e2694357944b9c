/*
 * Checks the arena's geometry through a camera and stepped frames: where the slots fall, how the
 * sky fills the view, how the ground scrolls and what a theme costs to draw. Tests that look at
 * pixels set the screen size and call `UpdateRatio` before they project a slot, as both the slots
 * and the projection depend on the size. The others build an arena from the asset store and let
 * the engine run.
 */
#include "battle/arena/ArenaLayout.h"
#include "battle/arena/BattleView.h"
#include "battle/arena/RPGMap.h"
#include "battle/arena/RPGMapGraphicMove.h"
#include "support/DrawListFacts.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

// Width over height is about 0.46, 0.56 and 0.75, from the narrowest to the widest.
constexpr ivec2 kScreens[]{{540, 1170}, {540, 960}, {768, 1024}};

class Arena : public EngineTest {
protected:
    Arena() {
        RegisterArenas(Shared<AssetStore>());
        battleview::Apply(camera);
    }
    static RPGMapGraphicMove& Build(const std::string& theme) {
        return Shared<AssetStore>().Instantiate("arena/" + theme, NewObject()).Get<RPGMapGraphicMove>();
    }

    Camera& camera = NewObject().Add<Camera>();
};

TEST_F(Arena, SlotsShiftTowardTheCentreOnAWiderScreen) {
    RPGMap map;
    map.localPlayerSlot = {{-2, 0, 0}};
    map.localEnemiesSlot = {{2, 0, 3}};
    map.defaultRatio = 0.5f;
    map.offsetRatio = 2;
    // The shift is the ratio's excess over 0.5, times 2: 3/4 gives 0.5, so 2 becomes 1.5, and 1/4
    // gives -0.5, so 2 becomes 2.5.
    for (const auto& [size, x] : {std::pair<vec2, float>{{1, 2}, 2}, {{3, 4}, 1.5f}, {{1, 4}, 2.5f}}) {
        map.UpdateRatio(size);
        EXPECT_EQ(map.SlotPosition(0, 0), vec3(-x, 0, 0));
        EXPECT_EQ(map.SlotPosition(1, 0), vec3(x, 0, 3));
        // As set above, the slots lie 4 across and 3 deep from each other, which makes 5, and the
        // shift does not change that figure.
        EXPECT_EQ(map.MapSize(), 5);
    }
    EXPECT_THROW(map.SlotPosition(1, 1), std::out_of_range);
}

TEST_F(Arena, EverySlotIsInViewAndTheSkyReachesTheTopOfEveryScreen) {
    RPGMapGraphicMove& arena = Build("woods");
    RPGMap map;
    for (const ivec2 size : kScreens) {
        screen.size = size;
        map.UpdateRatio(size);
        const vec3 halfABody = kRight * 0.4f;
        EXPECT_GT(camera.WorldToScreenPoint(map.SlotPosition(0, 0) - halfABody).x, 0);
        for (int slot = 0; slot < std::ssize(map.localEnemiesSlot); ++slot) {
            const vec3 place = map.SlotPosition(1, slot);
            EXPECT_LT(camera.WorldToScreenPoint(place + halfABody).x, size.x);
            const vec3 waiting = place + kRight * RPGMap::ComeInStartOffset;
            EXPECT_GT(camera.WorldToScreenPoint(waiting - halfABody).x, size.x) << "seen before it walks in";
        }

        arena.UpdateSkyScale(camera);
        // The sky's top right corner in its own space; it must meet the screen's right edge within
        // half a pixel.
        const vec2 corner = camera.WorldToScreenPoint(arena.sky->TransformPoint({0.5f, 1, 0}));
        EXPECT_NEAR(corner.x, size.x, 0.5f);
        EXPECT_GT(corner.y, size.y * 0.98f);
    }
}

TEST_F(Arena, MeleeEnemiesBesideTheHeroStandApartOnEveryScreen) {
    // Where a slime of each slot ends its walk, and its middle and width on the screen.
    constexpr float kReach = 1.8f, kWidth = 0.8f, kMiddle = 0.45f;
    RPGMap map;
    for (const ivec2 size : kScreens) {
        screen.size = size;
        map.UpdateRatio(size);
        const vec3 hero = map.SlotPosition(kHeroTeam, 0);
        std::vector<std::pair<vec2, float>> bodies;
        for (int slot = 0; slot < std::ssize(map.localEnemiesSlot); ++slot) {
            const float reach = kReach + map.enemiesStandOff.at(static_cast<size_t>(slot));
            const vec3 stop =
                hero + Normalized(map.SlotPosition(kEnemyTeam, slot) - hero) * reach + kUp * kMiddle;
            const vec2 middle = camera.WorldToScreenPoint(stop);
            // The body's width in pixels at the place where it stops, measured by projecting a
            // second point 0.8 to its right.
            bodies.emplace_back(middle, camera.WorldToScreenPoint(stop + kRight * kWidth).x - middle.x);
        }
        // However many walk up, their middles lie nearly a body's width apart.
        for (size_t a = 0; a < bodies.size(); ++a)
            for (size_t b = 0; b < a; ++b)
                EXPECT_GT(glm::distance(bodies[a].first, bodies[b].first),
                          0.9f * std::max(bodies[a].second, bodies[b].second))
                    << "slots " << a << " and " << b << " at " << size.x << "x" << size.y;
    }
}

TEST_F(Arena, TheGroundRunsLeftWithoutAGapAndStopsWhenTold) {
    RPGMapGraphicMove& arena = Build("woods");
    const auto x = [&](size_t piece) { return arena.graphics[piece]->Position().x; };
    // Two seconds of movement in three seconds of play: the ground stops by itself after the time
    // given.
    arena.Move(2);
    RunSeconds(3);
    EXPECT_NEAR(x(0), -2 * arena.speed, 1e-3f);

    arena.Move(30);
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames();
        // The two pieces stay one length apart, with one at or left of zero and the other at or
        // right of it, so no gap opens at the seam.
        ASSERT_NEAR(std::abs(x(0) - x(1)), arena.pathSize, 0.01f);
        ASSERT_LE(std::min(x(0), x(1)), 0.01f);
        ASSERT_GE(std::max(x(0), x(1)), -0.01f);
    }
    arena.Move(0);
    const float stopped = x(0);
    RunSeconds(1);
    EXPECT_EQ(x(0), stopped);
}

TEST_F(Arena, EveryThemeLeavesRoomForTheUnitsCallsAndCostsNothingDuringTheBallDrop) {
    screen.size = kScreens[2];
    const auto& turn = Shared<ArenaChannels>().animationChangeStart;
    for (const char* theme : {"woods", "desert", "snow", "swamp", "volcano"}) {
        RPGMapGraphicMove& arena = Build(theme);
        turn.RaiseEvent(true);
        RunSeconds(2);
        EXPECT_TRUE(engine->Draw().commands.empty()) << theme;

        turn.RaiseEvent(false);
        arena.Move(5);
        // Ten looks half a second apart span the five seconds of movement, and each must find 6 to
        // 30 batches.
        for (int look = 0; look < 10; ++look) {
            RunSeconds(0.5);
            EXPECT_THAT(CommandsOf<DrawList::MeshBatch>(engine->Draw()).size(),
                        testing::AllOf(testing::Gt(5), testing::Le(30)))
                << theme;
        }
        // Without this, the next theme's draw would also hold this one's batches.
        arena.Node().Destroy();
    }
}

}  // namespace
}  // namespace mm
