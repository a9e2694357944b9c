/*
 * Reads the battle's settings from JSON by the members described below, then checks the one value
 * that has a limit.
 */
#include "battle/scene/BattleSettings.h"

#include "engine/core/Json.h"

namespace mm {

// Reading goes by these lists, so a new field must be added here too or the file cannot set it.
BOOST_DESCRIBE_STRUCT(RPGTimeConfig, (),
                      (timePlayWaitStartMove, timePlayWaitEndMove, timeWaitEnemyStartMove, timeEnemyComeIn,
                       enemyComeInCurve, timeDelayApplyCardModify, timeDelayLoadMatch, timeDelayOpenMiniGame,
                       delayCloseMiniGame, closeCardNextMatch))
BOOST_DESCRIBE_STRUCT(BattleSettings, (), (baseBall, time))

BattleSettings BattleSettings::Load() {
    const Json json = Json::LoadAsset("content/battle.json");
    const auto settings = json.As<BattleSettings>();
    json["baseBall"].Require(settings.baseBall >= 0, "must not be negative");
    return settings;
}

}  // namespace mm
