#pragma once

namespace mm {

class IGetPauseInfo;

// Goes from the battle to the main menu, behind the progress overlay.
void LeaveBattle();
// The same from the pause popup, which it closes too. It is reported, and pays nothing.
void SurrenderBattle(const IGetPauseInfo& battle);

}  // namespace mm
