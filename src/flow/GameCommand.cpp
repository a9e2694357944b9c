/*
 * Turns the game's calls into release commands, overlay switches and flags of the runtime
 * controller. A release builder owns its command and moves it from one option to the next, so
 * nothing is queued before Build. Overlay switches and flags skip the queue and act at once.
 */
#include "flow/GameCommand.h"

#include "engine/core/Shared.h"
#include "flow/RoutemarkRuntimeController.h"

namespace mm {
namespace {

struct Blockers {
    // Blockers alive now. Two that overlap take it through 1, 2, 1, 0, and only the return to 0
    // switches the overlay off.
    int count = 0;
};

}  // namespace

ReleaseCommandBuilder ReleaseCommandBuilder::OnCompleted(OnReleaseCommandCompleted callback) && {
    command->onCompleted = std::move(callback);
    return std::move(*this);
}

ReleaseCommandBuilder ReleaseCommandBuilder::IgnoreAnimationHide() && {
    command->ignoreAnimationHide = true;
    return std::move(*this);
}

ReleaseCommandBuilder GameCommand::Release(ElementType type) {
    // UI elements are listed in a stack of their own and may have a hide animation to wait for, so
    // they need their own command.
    if (type.IsUI()) return ReleaseCommandBuilder(std::make_unique<ReleaseUIElementCommand>(type));
    return ReleaseCommandBuilder(std::make_unique<ReleaseElementCommand>(type));
}

Ref<BaseLoadingTypeController> GameCommand::LoadingOn(LoadingType id) {
    return LoadingController::LoadingOn(static_cast<int>(id));
}

Ref<BaseLoadingTypeController> GameCommand::LoadingOff(LoadingType id) {
    return LoadingController::LoadingOff(static_cast<int>(id));
}

Ref<ProgressLoading> GameCommand::ShowProgress() {
    return LoadingOn(LoadingType::Progress).As<ProgressLoading>();
}

void GameCommand::LockFlow() {
    RoutemarkRuntimeController::SetLock(true);
}
void GameCommand::UnlockFlow() {
    RoutemarkRuntimeController::SetLock(false);
}
void GameCommand::EnableKeyBack() {
    RoutemarkRuntimeController::SetDisableKeyBack(false);
}
void GameCommand::DisableKeyBack() {
    RoutemarkRuntimeController::SetDisableKeyBack(true);
}

InputBlocker::InputBlocker() {
    ++Shared<Blockers>().count;
    GameCommand::LoadingOn(LoadingType::Transparent);
}

InputBlocker::~InputBlocker() {
    if (--Shared<Blockers>().count == 0) GameCommand::LoadingOff(LoadingType::Transparent);
}

}  // namespace mm
