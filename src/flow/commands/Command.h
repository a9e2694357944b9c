#pragma once

#include <memory>
#include <string>

#include "flow/elements/RoutemarkElement.h"

namespace mm {

// One change of screen. The runtime controller runs commands one at a time, each to its end.
class Command : public Object {
public:
    explicit Command(ElementType elementType) : elementType(elementType) {}

    // Puts the command at the back of the queue.
    static void Build(std::unique_ptr<Command> command);

    // Once, when it is taken from the queue.
    virtual void PreUpdate() = 0;
    // In each later frame in which it is the current command.
    void Update();
    bool IsRelease() const { return isRelease; }
    // Once, when it is retired.
    virtual void OnRelease() = 0;

    std::string ToString() const;

protected:
    // The command's work, begun by its first Update unless it has finished by then.
    virtual Task<> Execute() = 0;
    // Execute has thrown: report the failure and finish.
    virtual void OnError(const std::exception& exception) = 0;
    // Finishes the command.
    void Release() { isRelease = true; }

    ElementType elementType;
    Ref<RoutemarkElement> element;

private:
    Task<> ExecuteGuarded();

    bool isExecute = false;
    bool isRelease = false;
};

}  // namespace mm
