/*
 * Checks who may attach a debug panel, which taps open it and who gets the touches meanwhile. Taps
 * go to the top strip, while hit tests below it tell whether something covers the game. Creation
 * and destruction settle over a frame, hence the frames run before most looks.
 */
#include "devtools/DebugUtility.h"
#include "devtools/environment/Environment.h"
#include "devtools/unlock/BecomeDeveloperGUI.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

struct Panel : SceneDebug {
    Panel() : SceneDebug(300) {}
};

struct Panels : EngineTest {
    // Within the top strip, and below it within an open panel.
    static constexpr vec2 kStrip{20, 1160};
    static constexpr vec2 kBody{20, 1060};

    static Panel* Attach() { return DebugUtility::AttachDebug<Panel>(NewObject().Add<Component>()); }

    void TapThrice(double apart) {
        for (int tap = 0; tap < 3; ++tap) {
            RunSeconds(apart);
            Tap(kStrip);
        }
    }
};

// Setting the key after the first refused Attach changes nothing until Relaunch, so the answer is
// settled once per engine run.
TEST_F(Panels, DoNotExistForAPlayerWhoWasNoDeveloperAtTheFirstLook) {
    EXPECT_EQ(Attach(), nullptr);
    Prefs().SetInt(DebugUtility::kDeveloperKey, 1);
    EXPECT_EQ(Attach(), nullptr);
    RunFrames();
    EXPECT_EQ(FindShared<Gui>(), nullptr);
    EXPECT_EQ(Environment::RPGSpeed(), 1);

    Relaunch();
    EXPECT_NE(Attach(), nullptr);
}

TEST_F(Panels, OpenOnThreeQuickTapsAndShieldTheGameOnlyWhileTheyLast) {
    Prefs().SetInt(DebugUtility::kDeveloperKey, 1);
    Panel& panel = *Attach();
    TapThrice(0.6);
    EXPECT_FALSE(panel.IsGUIEnabled());
    // The pause keeps the last slow tap from counting towards the quick three.
    RunSeconds(1);
    TapThrice(0.4);
    // A fourth tap must not close the panel again.
    Tap(kStrip);
    RunSeconds(1);
    EXPECT_TRUE(panel.IsGUIEnabled());
    EXPECT_NE(Shared<Ui>().HitTest(kBody), nullptr);

    panel.Node().Destroy();
    RunFrames();
    EXPECT_EQ(Shared<Ui>().HitTest(kBody), nullptr);
}

TEST_F(Panels, TheUnlockWindowGivesTheTouchesBackHoweverItGoes) {
    SceneObject& view = NewObject();
    view.Add<Canvas>();
    view.Add<Image>().raycastTarget = true;
    // The plus turns each lambda into a plain function pointer, giving the list one element type.
    for (const auto takeAway :
         {+[](SceneObject& host) { host.Destroy(); }, +[](SceneObject& host) { host.SetActive(false); }}) {
        SceneObject& host = NewObject();
        BecomeDeveloperGUI::AttachDebug(host);
        RunFrames();
        EXPECT_EQ(Shared<Ui>().HitTest(kBody), nullptr);
        takeAway(host);
        RunFrames();
        EXPECT_EQ(Shared<Ui>().HitTest(kBody), &view);
    }
}

}  // namespace
}  // namespace mm
