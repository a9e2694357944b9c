#pragma once

#include <any>
#include <functional>

#include "engine/core/Event.h"
#include "flow/commands/Command.h"

namespace mm {

enum class ActiveHandleStatus { None, Succeeded, Failed };

// Holds a loaded scene back until ActiveScene is called. Until then no other command runs.
class ReferenceActiveHandle {
public:
    Event<ActiveHandleStatus> OnLoadResult;
    // Raised once, with the scene, when that has been activated.
    Event<Ref<SceneObject>> OnCompleted;

    ActiveHandleStatus Status() const { return status; }
    // Of the load, from 0 to 1.
    float Progress() const { return status == ActiveHandleStatus::Succeeded ? 1 : 0; }
    // False while the scene has not loaded.
    bool ActiveScene() { return isActivationAsked = status == ActiveHandleStatus::Succeeded; }

private:
    friend class AddCommand;

    void Report(ActiveHandleStatus result);

    ActiveHandleStatus status = ActiveHandleStatus::None;
    bool isActivationAsked = false;
};

// Gets the element's root object, or none when the add has failed.
using OnAddCommandCompleted = std::function<void(Ref<SceneObject>)>;

// Loads an element if need be and shows it. Made by GameCommand::Add.
class AddCommand : public Command {
public:
    using Command::Command;

    // The overlay to show while the content loads; -1 for none.
    int loadingId = -1;
    // Loads the content but leaves it hidden.
    bool isPreload = false;
    std::any activeData;
    OnAddCommandCompleted onCompleted;

    // The caller activates the scene through this.
    virtual std::shared_ptr<ReferenceActiveHandle> GetActiveHandle();

    void PreUpdate() override;
    void OnRelease() override;

protected:
    // Lists the element as shown.
    virtual void Register() = 0;
    // Between hiding and showing again an element that was shown already.
    virtual void Relist() {}
    virtual Task<> BeforeSceneActivation() { co_return; }

    std::shared_ptr<ReferenceActiveHandle> activeHandle;

private:
    Task<> Execute() override;
    void OnError(const std::exception& exception) override;
    Task<> Load();
    Task<> ShowOverlay();
    Task<> ActivateWhenAsked(Ref<SceneObject> scene);
    void ActiveElement();
    void ReActiveElement();
    void OnLoadResult(Ref<SceneObject> root);

    bool callbackOnRelease = false;
    bool isLoadingOn = false;
};

class AddRoutemarkCommand final : public AddCommand {
public:
    using AddCommand::AddCommand;

private:
    void Register() override;
};

class AddUICommand : public AddCommand {
public:
    using AddCommand::AddCommand;

private:
    void Register() override;
    void Relist() override;
};

// Adds a UI scene in place of all UI elements, which it releases once the scene has loaded.
class LoadCommand final : public AddUICommand {
public:
    explicit LoadCommand(ElementType elementType);

    std::shared_ptr<ReferenceActiveHandle> GetActiveHandle() override;

private:
    Task<> BeforeSceneActivation() override;

    bool autoActive = true;
};

}  // namespace mm
