/*
 * Drives an Animator by hand or by engine frames through clips parsed from one JSON text, and
 * compares poses, raised events and the current clip. The fixture builds a body with two arms
 * whose rest poses differ, so that offsets, factors and absolute values give different numbers.
 * Event and completion listeners write to one shared list, which shows their order as well as
 * their number. The last test plays a skeleton's own clips on the parts it builds.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipSet.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre;

// A key is a time, then one or more values, then an optional ease. Values are relative to the rest
// pose unless the clip is absolute: positions add and scales multiply. Lift gives no length and so
// ends with its last key at 1. Its tail track names an object the body lacks, which must not
// disturb playing.
constexpr std::string_view kClips = R"({
  "start": "Idle",
  "clips": {
    "Idle": {"length": 1, "loop": true},
    "Lift": {"ease": "Linear", "tracks": {"arm*.pos": [[0, 0], [1, 2, 4, 0]], "armR.scale": [[0, 1], [1, 3, "InQuad"]],
                                          "armL.active": [[0, 1], [0.9, 0]], "tail.x": [[0, 1]]}},
    "Place": {"length": 1, "absolute": true, "tracks": {"armR.y": [[0, 7]]}},
    "Spun": {"length": 1, "tracks": {"armR.ry": [[0, 350]]}},
    "Fire": {"length": 0.5, "loop": true, "events": [[0, "Aim"], [0.25, "Shoot"]]},
    "Swing": {"length": 1},
    "Combo": {"length": 1}},
  "transitions": [
    {"from": "Idle", "to": "Fire", "when": "Attack"},
    {"from": "Fire", "to": "Idle", "unless": "Attack", "atEnd": true},
    {"from": "Swing", "to": "Combo", "trigger": "Critical", "at": 0.5, "offset": 0.25}]})";

class Clips : public EngineTest {
protected:
    Clips() {
        for (const char* name : {"Aim", "Shoot"})
            animator.On(name).Subscribe(body, [this, name] { heard.emplace_back(name); });
        animator.completed.Subscribe(body, [this](std::string_view clip) { heard.emplace_back(clip); });
    }

    const ClipSet set{Json::Parse(kClips, "test.json")};
    SceneObject& body = NewObject();
    SceneObject& right = body.AddChild("armR").SetLocalPosition({1, 1, 0}).SetLocalScale(2);
    SceneObject& left = body.AddChild("armL").SetLocalPosition({-1, 1, 0});
    Animator& animator = body.Add<Animator>(set);
    std::vector<std::string> heard;
};

TEST_F(Clips, KeysMoveObjectsFromTheirRestPoseAndTheLastPoseStays) {
    body.SetLocalPosition({5, 0, 0});
    animator.Play("Lift", 0.5f);
    // Halfway the offset is (1, 2, 0), added to the rest at (1, 1, 0). The left arm gets the x
    // offset mirrored: -1 - 1 = -2.
    EXPECT_EQ(right.LocalPosition(), vec3(2, 3, 0));
    EXPECT_EQ(left.LocalPosition(), vec3(-2, 3, 0));
    // InQuad gives 0.25 at half time, so the factor is 1 + 2 * 0.25 = 1.5, and the rest scale of 2
    // becomes 3.
    EXPECT_EQ(right.LocalScale(), vec3(3));
    EXPECT_TRUE(left.IsActive());

    RunSeconds(2);
    EXPECT_EQ(right.LocalPosition(), vec3(3, 5, 0));
    EXPECT_FALSE(left.IsActive());
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THAT(heard, ElementsAre("Lift"));

    animator.Play("Place");
    // Place has a track for y alone, so x falls back to its rest of 1, and the left arm is active
    // again. The body keeps the place the game gave it, as no track names it.
    EXPECT_EQ(right.LocalPosition(), vec3(1, 7, 0));
    EXPECT_TRUE(left.IsActive());
    EXPECT_EQ(body.LocalPosition(), vec3(5, 0, 0));
    EXPECT_THROW(animator.Play("Dance"), std::out_of_range);
}

TEST_F(Clips, ACrossFadeStartsFromThePoseOfTheMomentAndTurnsTheShortWay) {
    animator.CrossFade("Place", 0.5f);
    EXPECT_EQ(right.LocalPosition().y, 1);
    animator.Advance(0.25f);
    const float midway = right.LocalPosition().y;
    // The bounds are loose because the curve of the fade is not under test, only that it is under
    // way.
    EXPECT_THAT(midway, testing::AllOf(testing::Gt(2), testing::Lt(6.5f)));
    animator.CrossFade("Spun", 0.5f);
    EXPECT_FLOAT_EQ(right.LocalPosition().y, midway);
    animator.Advance(0.2f);
    // 350 degrees is 10 the short way round. The long way would have turned the arm far beyond
    // that by now.
    EXPECT_LT(AngleBetween(right.LocalRotation(), kNoRotation), 10);
    animator.Advance(0.3f);
    EXPECT_EQ(right.LocalPosition().y, 1);
}

TEST_F(Clips, EveryEventIsRaisedOnceHoweverLongTheStep) {
    animator.SetBool("Attack", true);
    animator.Play("Fire", 0.1f);
    animator.Advance(1);
    // One step runs from 0.1 to 1.1 over a loop of 0.5: Shoot at 0.25, the end and Aim at 0.5,
    // Shoot at 0.75, the end and Aim at 1. The first Aim lies before the start and is left out.
    // Attack is set so that the transition to Idle does not cut in.
    EXPECT_THAT(heard, ElementsAre("Shoot", "Fire", "Aim", "Shoot", "Fire", "Aim"));
}

TEST_F(Clips, AListenerThatChangesTheClipEndsTheOldOnesEvents) {
    animator.On("Aim").Subscribe(animator, &Animator::Stop);
    animator.Play("Fire");
    animator.Advance(2);
    // The fixture subscribed before Stop did, so Aim is still heard, but neither Shoot nor a
    // completion follows.
    EXPECT_THAT(heard, ElementsAre("Aim"));
}

TEST_F(Clips, TimeFollowsTheSpeedAndTheGamesScale) {
    // Twelve frames are 0.2 seconds. Speed and scale multiply, as in 0.2 * 2 * 2 = 0.8, which
    // stays below the clip's length of 1. Real time ignores the scale, even one of zero.
    const std::tuple<float, float, bool, float> cases[]{
        {1, 1, false, 0.2f}, {2, 2, false, 0.8f}, {1, 0, false, 0}, {1, 0, true, 0.2f}};
    for (const auto& [speed, scale, realTime, reached] : cases) {
        animator.speed = speed;
        animator.realTime = realTime;
        Time::SetScale(scale);
        animator.Play("Swing");
        RunFrames(12);
        EXPECT_NEAR(animator.CurrentTime(), reached, 1e-4f);
    }
}

TEST_F(Clips, TransitionsWaitForTheirSwitchTriggerAndTime) {
    const auto after = [&](float seconds) {
        animator.Advance(seconds);
        return animator.CurrentClip();
    };
    EXPECT_EQ(after(3), "Idle");
    animator.SetBool("Attack", true);
    EXPECT_EQ(after(0.1f), "Fire");
    animator.SetBool("Attack", false);
    // Attack is already off, but atEnd holds Fire until its 0.5 seconds are over.
    EXPECT_EQ(after(0.4f), "Fire");
    EXPECT_EQ(after(0.2f), "Idle");

    animator.SetTrigger("Critical");
    animator.Play("Swing");
    EXPECT_EQ(after(0.4f), "Swing");
    EXPECT_EQ(after(0.2f), "Combo");
    // Combo begins at its offset, and the step's overshoot past 0.5 is not added.
    EXPECT_EQ(animator.CurrentTime(), 0.25f);
    animator.Play("Swing");
    // The first passage used the trigger up, so passing 0.5 again leads nowhere.
    EXPECT_EQ(after(0.6f), "Swing");

    // A pooled body starts clean.
    animator.SetTrigger("Critical");
    body.SetActive(false);
    body.SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    animator.Play("Swing");
    // Switching the body off dropped the trigger that was still waiting.
    EXPECT_EQ(after(0.6f), "Swing");
}

TEST_F(Clips, ABadFileSaysWhatIsWrong) {
    // Each text is the body of one clip. A key at the same time as the one before is refused too,
    // and a looping clip with neither length nor tracks would last no time.
    const std::pair<std::string, const char*> cases[]{
        {R"({"tracks": {"arm.size": [[1, 1]]}})", "is not a property"},
        {R"({"tracks": {"arm.pos": [[1, 1, 2]]}})", "wrong number of values"},
        {R"({"tracks": {"arm.x": [[1, 1], [1, 2]]}})", "must come after"},
        {R"({"length": 1, "events": [[2, "Late"]]})", "after the clip's end"},
        {R"({"loop": true})", "longer than no time"},
    };
    for (const auto& [clip, complaint] : cases)
        EXPECT_THAT([&] { ClipSet(Json::Parse(R"({"clips": {"A": )" + clip + "}}", "test.json")); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
}

TEST_F(Clips, ASkeletonChangesSkinLoopsWhenAskedAndReturnsToRest) {
    // The object starts inactive: the parts must exist and take a skin before the skeleton is
    // first enabled.
    auto& skeleton = NewObject("Chest", false).Add<SkeletonGraphic>("chest");
    skeleton.SetSkin("Skin_01");
    SceneObject& lid = *skeleton.Node().FindChild("lid");
    EXPECT_EQ(lid.Get<Image>().sprite, Sprite("chests/special_lid"));
    EXPECT_THROW(skeleton.SetSkin("Plaid"), std::out_of_range);

    skeleton.Node().SetActive(true);
    skeleton.SetAnimation("Idle_Chest/idle_01", true);
    RunSeconds(2);
    EXPECT_TRUE(skeleton.IsPlaying());
    skeleton.SetAnimation("Open_Chest/open_02", false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(lid.LocalPosition().y, 164);
    // The opened lid had kept its last pose at 164; the empty animation puts it back to its rest
    // of 124 without a frame in between.
    skeleton.SetEmptyAnimation();
    EXPECT_FLOAT_EQ(lid.LocalPosition().y, 124);
}

}  // namespace
}  // namespace mm
