/*
 * Queues commands and starts their work, which runs as a detached task while the controller polls
 * IsRelease.
 */
#include "flow/commands/Command.h"

#include "flow/RoutemarkRuntimeController.h"

namespace mm {

void Command::Build(std::unique_ptr<Command> command) {
    RoutemarkRuntimeController::AddCommand(std::move(command));
}

void Command::Update() {
    // The exchange lets only the first Update start the work, and a command already finished never
    // starts it.
    if (!isRelease && !std::exchange(isExecute, true)) ExecuteGuarded().Detach();
}

std::string Command::ToString() const {
    return fmt::format("name: {0} - isRelease: {1}", elementType.Name(), isRelease);
}

Task<> Command::ExecuteGuarded() {
    try {
        co_await Until([this] { return element->reference.IsReady(); });
        co_await Execute();
    } catch (const std::exception& exception) {
        OnError(exception);
    }
}

}  // namespace mm
