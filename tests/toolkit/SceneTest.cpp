/*
 * Builds small object trees, lets simulated time run and reads back what the scene components
 * leave behind: the order of a base camera's stack, a string of relayed events, the shared
 * lighting and the names of ended animations. Subscribers write the events down, so one final
 * comparison covers both their number and their order. The lighting is shared state that
 * components overwrite, which makes the order of adding them matter.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Lighting.h"
#include "support/EngineTest.h"
#include "toolkit/scene/CameraStack.h"
#include "toolkit/scene/RPGLighting.h"
#include "toolkit/scene/Relays.h"
#include "toolkit/scene/SkeletonPlayback.h"

namespace mm {
namespace {

using SceneKit = EngineTest;
using enum CameraStack::AdditionalType;
using testing::ElementsAre;

TEST_F(SceneKit, CamerasTakeTheirPlacesInTheStackAndLeaveIt) {
    const auto add = [](CameraStack::AdditionalType type) {
        return Ref(Instantiate(NewObject(), "Camera", [type](SceneObject& object) -> Camera& {
            object.Add<CameraStack>().additionalType = type;
            return object.Add<Camera>();
        }));
    };
    const Ref<Camera> base = add(Base), a = add(InsertLast), b = add(InsertLast), c = add(Last),
                      d = add(InsertFirst);
    // InsertLast goes in just before the present last camera: b lands ahead of a, Last then
    // appends c, and d goes to the front.
    EXPECT_THAT(base->stack, ElementsAre(d, b, a, c));
    EXPECT_TRUE(a->isOverlay);

    b->Node().SetActive(false);
    EXPECT_THAT(base->stack, ElementsAre(d, a, c));
    // Coming back counts as a new insertion, so b now lands before c instead of regaining its old
    // place ahead of a.
    b->Node().SetActive(true);
    EXPECT_THAT(base->stack, ElementsAre(d, a, b, c));
}

TEST_F(SceneKit, RelaysPassOnEnablingDisablingAndTheEndOfAnEffect) {
    std::string heard;
    // Created inactive, so the subscriptions exist before the first enabling is announced.
    SceneObject& object = NewObject("Relays", false);
    object.Add<ParticleCallback>().callback.Subscribe(object, [&] { heard += "stopped "; });
    object.Add<ParticleSystem>("battle/hit");
    auto& events = object.Add<EventBehaviours>();
    events.onEnableEvent.Subscribe(object, [&] { heard += "on "; });
    events.onDisableEvent.Subscribe(object, [&] { heard += "off "; });
    for (int round = 0; round < 2; ++round) {
        object.SetActive(true);
        // A second is enough for the effect to end, so its stop is heard before the disabling.
        RunSeconds(1);
        object.SetActive(false);
    }
    EXPECT_EQ(heard, "on stopped off on stopped off ");
}

TEST_F(SceneKit, TheLightingEnabledLastHolds) {
    AddDaylight(NewObject());
    NewObject().Add<RPGLighting>();
    EXPECT_EQ(Shared<Lighting>().towardsLight, vec4(0, 0, -1, 0));
    EXPECT_EQ(Shared<Lighting>().shadowColor, Color(0.25f, 0.25f, 0.25f, 1));
}

TEST_F(SceneKit, SkeletonPlaybackReplacesALoopAndPlaysOnce) {
    auto& skeleton = NewObject().Add<SkeletonGraphic>("chest");
    skeleton.SetAnimation("Idle_Chest/idle_01", true);
    std::vector<std::string> ended;
    skeleton.completed.Subscribe(skeleton, [&](std::string_view name) { ended.emplace_back(name); });
    SkeletonPlayback::PlayAnimation(skeleton, "Open_Chest/open_02");
    RunSeconds(2);
    EXPECT_THAT(ended, ElementsAre("Open_Chest/open_02"));
}

}  // namespace
}  // namespace mm
