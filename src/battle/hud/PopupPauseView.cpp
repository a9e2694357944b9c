/*
 * Holds the battle it was opened with, so that leaving can surrender it.
 */
#include "battle/hud/PopupPauseView.h"

#include "battle/scene/LeaveBattle.h"
#include "model/Elements.h"

namespace mm {

void PopupPauseView::OnActiveWithData(const std::any& payload) {
    getInfo = Convert<PopupPauseElement>(payload);
}

void PopupPauseView::LeaveLevel() {
    // Emptying getInfo first makes a second press do nothing.
    if (const auto battle = std::exchange(getInfo, nullptr)) SurrenderBattle(*battle);
}

}  // namespace mm
