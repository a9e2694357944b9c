/*
 * Exercises balls, walls, triggers and rays in the shared Physics of a running engine. Balls and
 * walls sit on two layers that do not collide by themselves: a test turns the pair on, or a ball's
 * own include and exclude masks decide. Results are read from positions and velocities after whole
 * stretches of time, so they hold whichever physics step brought them about.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

constexpr int kBallLayer = 20;
constexpr int kWallLayer = 31;

class PhysicsTest : public EngineTest {
protected:
    static Rigidbody& NewBall(vec3 position, vec3 velocity) {
        SceneObject& object = NewObject().SetPosition(position);
        object.SetLayer(kBallLayer);
        auto& ball = object.Add<Rigidbody>(0.2f);
        ball.SetVelocity(velocity);
        return ball;
    }

    // Ten long, across the x axis.
    static Collider& NewWall(vec3 position, bool isTrigger = false) {
        // The wall is built switched off, so its layer, shape and trigger flag are all set before
        // it enters the world. The turn lays the capsule along z.
        SceneObject& object = NewObject("Wall", false).SetPosition(position).SetRotation(Euler(0, 90, 0));
        object.SetLayer(kWallLayer);
        auto& wall = object.Add<Collider>(shape::Capsule{{-5, 0, 0}, {5, 0, 0}, 0.1f});
        wall.isTrigger = isTrigger;
        object.SetActive(true);
        return wall;
    }
};

TEST_F(PhysicsTest, LayersDecideWhetherAWallStopsEvenAFastBall) {
    constexpr LayerMask kWall = LayerBit(kWallLayer);
    struct Case {
        bool layersCollide;
        LayerMask include, exclude;
        bool stopped;
    };
    // Include beats everything and exclude beats the general setting. Masks that leave out the
    // wall's layer change nothing, as the last case shows.
    for (auto [layersCollide, include, exclude, stopped] :
         {Case{false, 0, 0, false}, Case{true, 0, 0, true}, Case{false, kWall, 0, true},
          Case{true, 0, kWall, false}, Case{true, kWall, kWall, true}, Case{true, 0, ~kWall, true}}) {
        // The layer setting belongs to the shared Physics, so each case needs a new engine.
        Relaunch();
        if (layersCollide) Shared<Physics>().MakeLayersCollide(kBallLayer, kWallLayer);
        NewWall({-3, 0, 0});
        // At 60 units a second the ball covers a whole unit in a sixtieth, so a check at end
        // positions alone could miss a wall 0.2 thick.
        Rigidbody& ball = NewBall({0, 0, 4}, {-60, 0, 0});
        ball.SetIncludeLayers(include);
        ball.SetExcludeLayers(exclude);
        RunSeconds(0.5);
        EXPECT_EQ(ball.Position().x > -3, stopped) << layersCollide << " " << include << " " << exclude;
    }
}

TEST_F(PhysicsTest, ARestingBallGrowsOnAWallAndFallsOnceItIsExcluded) {
    // Balls keep their height, so the pull goes sideways to press this one against the wall.
    Shared<Physics>().SetGravity({-10, 0, 0});
    Shared<Physics>().MakeLayersCollide(kBallLayer, kWallLayer);
    NewWall({-1, 0, 0});
    Rigidbody& ball = NewBall({0, 0, 0}, {0, 0, 0});
    ball.SetScale(2);
    RunSeconds(2);
    // The wall's radius is 0.1 and the ball's 0.2 doubled, which puts the centre at -0.5.
    EXPECT_NEAR(ball.Position().x, -1 + 0.1f + 0.4f, 0.02f);
    ball.SetExcludeLayers(LayerBit(kWallLayer));
    RunSeconds(1);
    // The change must set a ball in motion that lies still. A free fall of 5 units would bring it
    // to -5.5.
    EXPECT_LT(ball.Position().x, -4);
}

TEST_F(PhysicsTest, AForceActsForOneStepAndOnlyInThePlane) {
    Rigidbody& ball = NewBall({0, 3, 0}, {0, 0, 0});
    ball.SetScale(3);
    ball.AddForce({100, 70, -50});
    RunSeconds(1);
    // The force counts for one step with a mass of 1, whatever the scale, and its upward part is
    // dropped.
    EXPECT_LT(glm::distance(ball.Velocity(), vec3(100, 0, -50) * Time::kFixedDelta), 1e-4f);
    EXPECT_EQ(ball.Node().Position().y, 3);
}

TEST_F(PhysicsTest, AnObjectMovesEvenlyBetweenTheSteps) {
    const SceneObject& object = NewBall({0, 0, 0}, {6, 0, 0}).Node();
    // The first frames are left out so that the movement is under way before it is measured.
    RunFrames(2);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = object.Position().x;
        RunFrames();
        // Physics has a step of its own, so without smoothing some frames would move too little
        // and others too much. The share of one frame is 6 / 60 = 0.1.
        EXPECT_NEAR(object.Position().x - before, 6 * kStep, 1e-3);
    }
}

TEST_F(PhysicsTest, ATriggerFollowsItsObjectAndItsListenerMayChangeTheWorld) {
    Shared<Physics>().MakeLayersCollide(kBallLayer, kWallLayer);
    Collider& trigger = NewWall({50, 0, 0}, true);
    Rigidbody& ball = NewBall({0, 0, 0}, {-5, 0, 0});
    std::vector<int> visitors;
    trigger.triggerEntered.Subscribe(trigger, [&](Collider& visitor) {
        visitors.push_back(visitor.InstanceId());
        EXPECT_EQ(ball.Velocity().x, -5);
        // Removing the visitor and adding a ball inside the callback must not upset the step that
        // raised it. The new ball stands far off and so never becomes a visitor.
        visitor.Node().SetActive(false);
        NewBall({9, 0, 0}, {0, 0, 0});
    });
    trigger.Node().SetPosition({-2, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(visitors, testing::ElementsAre(ball.InstanceId()));
}

TEST_F(PhysicsTest, ARayMeetsTheNearestColliderOfItsLayersWithinReach) {
    NewWall({3, 2, 0});
    NewWall({3, 6, 0});
    NewWall({3, -9, 0});
    const Physics& physics = Shared<Physics>();
    const LayerMask walls = LayerBit(kWallLayer);
    // The walls at 6 and -9 lie behind the ray and farther along it. The hit is given at the
    // wall's own height of 2, three units down, which is why a reach of 2.9 finds nothing.
    EXPECT_EQ(physics.Raycast({3, 5, 1}, -kUp, 50, walls), vec3(3, 2, 1));
    EXPECT_FALSE(physics.Raycast({3, 5, 1}, -kUp, 2.9f, walls));
    EXPECT_FALSE(physics.Raycast({3, 5, 1}, -kUp, 50, ~walls));
    EXPECT_FALSE(physics.Raycast({4, 5, 1}, -kUp, 50, walls));
}

}  // namespace
}  // namespace mm
