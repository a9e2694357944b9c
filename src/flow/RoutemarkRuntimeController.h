#pragma once

#include <memory>

#include "flow/commands/Command.h"
#include "flow/elements/RoutemarkManager.h"
#include "toolkit/singleton/Singleton.h"

namespace mm {

// Runs the queued commands one at a time behind the input shield, and hands the back key to the top screen.
// Commands may be built before it exists.
class RoutemarkRuntimeController final : public PersistentSingleton<RoutemarkRuntimeController> {
public:
    // The parents of the elements that are templates.
    Ref<SceneObject> elementContainer;
    Ref<SceneObject> uiElementContainer;

    // Both throw before the controller has its settings.
    static RoutemarkManager& Manager();
    static SceneObject& InstanceElementContainer(bool isUI);

    static void AddCommand(std::unique_ptr<Command> command);
    static void SetLock(bool value);
    static void SetDisableKeyBack(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

    Task<> LoadManager(int tries);
    // Returns whether a command is running.
    bool Pump();
    void HandleKeyBack();
    void DropCurrent();

    Ref<RoutemarkManager> manager;
    std::unique_ptr<Command> current;
};

}  // namespace mm
