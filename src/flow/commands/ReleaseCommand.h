#pragma once

#include <functional>

#include "flow/commands/Command.h"
#include "flow/events/FlowObservable.h"

namespace mm {

// Gets whether the element was released.
using OnReleaseCommandCompleted = std::function<void(bool)>;

// Takes an element off the screen, as its release mode says. Made by GameCommand::Release.
class ReleaseCommand : public Command {
public:
    using Command::Command;

    OnReleaseCommandCompleted onCompleted;
    bool ignoreAnimationHide = false;

    void PreUpdate() override;
    void OnRelease() override;

protected:
    virtual RoutemarkElement* FindShown() const = 0;
    virtual void Unregister() = 0;
    virtual Task<> Hide() { co_return; }

    bool callbackOnRelease = false;

private:
    Task<> Execute() override;
    void OnError(const std::exception& exception) override;
    void OnLoadResult(bool canRelease);
};

class ReleaseElementCommand final : public ReleaseCommand {
public:
    using ReleaseCommand::ReleaseCommand;

private:
    RoutemarkElement* FindShown() const override;
    void Unregister() override;
};

// Lets the view play its hide animation first, and gives the new top of the stack the focus afterwards.
class ReleaseUIElementCommand final : public ReleaseCommand, public ICommandReleaseHandle {
public:
    using ReleaseCommand::ReleaseCommand;

    void Next() override { isHidden = true; }
    void OnRelease() override;

private:
    RoutemarkElement* FindShown() const override;
    void Unregister() override;
    Task<> Hide() override;

    bool isHidden = false;
};

}  // namespace mm
