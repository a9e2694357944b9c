#include "battle/scene/LeaveBattle.h"

#include "battle/scene/GamePlayTracker.h"
#include "battle/speed/RPGTimeScale.h"
#include "flow/GameCommand.h"
#include "flow/loading/LoadingOverlays.h"
#include "model/Elements.h"

namespace mm {

void LeaveBattle() {
    const Ref<ProgressLoading> loading = GameCommand::ShowProgress();
    GameCommand::Release<InGameElement>().Build();
    GameCommand::Release<GamePlayElement>().Build();
    GameCommand::Add<MainMenuElement>().ActiveData(loading).Build();
}

void SurrenderBattle(const IGetPauseInfo& battle) {
    GamePlayTracker::_SurrenderGame(battle.GetInfo().waveCount, GamePlayTracker::AdsWatched());
    // The fight must not reach an end of its own in the frames that it has left.
    Shared<RPGTimeScale>().StayPaused();
    GameCommand::Release<PopupPauseElement>().Build();
    LeaveBattle();
}

}  // namespace mm
