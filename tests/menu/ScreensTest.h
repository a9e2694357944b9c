/*
 * Prepares a loaded game for popup tests: audio and the assets of elements, widgets and menu come
 * first, then a flow controller that uses one root for both of its containers.
 */
#pragma once

#include "flow/RoutemarkRuntimeController.h"
#include "menu/Menu.h"
#include "model/Elements.h"
#include "support/ModelTest.h"
#include "toolkit/audio/AudioManager.h"
#include "widgets/Widgets.h"

namespace mm {

// A new game in which commands open the menu's real popups.
struct ScreensTest : ModelTest {
    ScreensTest() {
        LoadGame();
        AddAudioManager(NewObject());
        RegisterElements(Shared<AssetStore>());
        RegisterWidgets(Shared<AssetStore>());
        RegisterMenu(Shared<AssetStore>());
        Instantiate(NewObject(), "Flow", [](SceneObject& root) {
            auto& controller = root.Add<RoutemarkRuntimeController>();
            controller.elementContainer = controller.uiElementContainer = root;
        });
    }

    // Waits up to a second for a live View and gives it two more frames. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    template <class View>
    View& Await() {
        EXPECT_TRUE(RunUntil([] { return Shared<World>().FindLive<View>() != nullptr; }, 1));
        RunFrames(2);
        return *Ref<View>(Shared<World>().FindLive<View>());
    }
};

}  // namespace mm
