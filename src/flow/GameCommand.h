#pragma once

#include "flow/commands/AddCommand.h"
#include "flow/commands/ReleaseCommand.h"
#include "flow/loading/LoadingController.h"

namespace mm {

// The options of adding element T. They chain, and Build ends the chain.
template <class T>
class [[nodiscard]] AddCommandBuilder {
public:
    explicit AddCommandBuilder(std::unique_ptr<AddCommand> command) : command(std::move(command)) {}

    template <class Element = T>
    AddCommandBuilder ActiveData(typename Element::Payload payload) && {
        command->activeData = std::move(payload);
        return std::move(*this);
    }
    AddCommandBuilder OnCompleted(OnAddCommandCompleted callback) && {
        command->onCompleted = std::move(callback);
        return std::move(*this);
    }
    AddCommandBuilder GetActiveHandle(std::shared_ptr<ReferenceActiveHandle>& handle) && {
        handle = command->GetActiveHandle();
        return std::move(*this);
    }
    AddCommandBuilder LoadingID(int id) && {
        command->loadingId = id;
        return std::move(*this);
    }
    AddCommandBuilder Preload() && {
        command->isPreload = true;
        return std::move(*this);
    }
    void Build() && { Command::Build(std::move(command)); }

private:
    std::unique_ptr<AddCommand> command;
};

class [[nodiscard]] ReleaseCommandBuilder {
public:
    explicit ReleaseCommandBuilder(std::unique_ptr<ReleaseCommand> command) : command(std::move(command)) {}

    ReleaseCommandBuilder OnCompleted(OnReleaseCommandCompleted callback) &&;
    ReleaseCommandBuilder IgnoreAnimationHide() &&;
    void Build() && { Command::Build(std::move(command)); }

private:
    std::unique_ptr<ReleaseCommand> command;
};

// How the game changes what is on the screen:
//
//     GameCommand::Add<PopupGachaElement>().ActiveData(chest).Build();
namespace GameCommand {

template <class T>
AddCommandBuilder<T> Add() {
    using Kind = std::conditional_t<std::derived_from<T, UIFlowElement>, AddUICommand, AddRoutemarkCommand>;
    return AddCommandBuilder<T>(std::make_unique<Kind>(TypeOf<T>()));
}

// Adds a UI scene in place of all UI elements.
template <std::derived_from<UIFlowElement> T>
AddCommandBuilder<T> Load() {
    return AddCommandBuilder<T>(std::make_unique<LoadCommand>(TypeOf<T>()));
}

ReleaseCommandBuilder Release(ElementType type);
template <class T>
ReleaseCommandBuilder Release() {
    return Release(TypeOf<T>());
}

// Overlays switch at once, outside the queue.
Ref<BaseLoadingTypeController> LoadingOn(LoadingType id);
Ref<BaseLoadingTypeController> LoadingOff(LoadingType id);
// Switches the progress overlay on, for handing to the next scene.
Ref<ProgressLoading> ShowProgress();

// A locked flow starts no new command.
void LockFlow();
void UnlockFlow();
void EnableKeyBack();
void DisableKeyBack();

}  // namespace GameCommand

// Keeps the transparent overlay on, which swallows taps and the back key, until the last of these has ended.
// As a local of a task or an optional member of a view, it goes off on every way out.
class [[nodiscard]] InputBlocker {
public:
    InputBlocker();
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;
    ~InputBlocker();
};

}  // namespace mm
