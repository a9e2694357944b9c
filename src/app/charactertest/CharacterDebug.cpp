/*
 * Sets up a small battle and offers single actions to run on it. Creation starts SetUp, which
 * fills the player's record, loads the hero, enlists the units and raises onReady. The actions use
 * those teams and stats, so they have to wait for that event.
 */
#include "app/charactertest/CharacterDebug.h"

#include "battle/arena/RPGMap.h"
#include "battle/bodies/UnitGraphic.h"
#include "battle/effects/UnitGUI.h"
#include "battle/match/WalkIn.h"
#include "battle/units/PlayerController.h"
#include "model/hero/Hero.h"
#include "model/save/UserData.h"

namespace mm {

Task<> CharacterDebug::SetUp() {
    // The record is neither loaded nor saved in this scene, so it is free to stand for the test's hero.
    RPGData& progress = Shared<PlayerData>().GetRPG();
    // Replaces the whole list, so the hero under test is the only one in the inventory.
    progress.Inventory.heroes = {DataUtility::Inventory::Create(heroId, 1, 0)};
    progress.Gear = gear;
    co_await Shared<Hero>().Load();
    co_await NextFrame();

    // The map gets the teams before anyone is enlisted, because Enlist already asks it for
    // positions.
    Shared<RPGMap>().SetUp(teamManager);
    for (const Enemy& enemy : enemies) {
        Enlist(*enemy.controller, *enemy.gui, kEnemyTeam, enemy.slot);
        enemy.controller->SetBaseStats(enemy.enemyAttributes, 1, false);
    }
    Enlist(*playerController, *guiPlayer, kHeroTeam, 0);
    playerController->SetBaseStats({}, 1, false);
    onReady.Raise();
}

void CharacterDebug::Enlist(UnitController& unit, UnitGUI& bar, int team, int slot) {
    teamManager.GetTeam(team).emplace_back(unit);
    unit.SetBaseInfo(nullptr, *unit.Node().FindInChildren<UnitGraphic>(), bar, team, slot);
    Shared<RPGMap>().SetPositionBySlot(unit);
}

Task<> CharacterDebug::SetPosition() {
    for (const Enemy& enemy : enemies)
        Shared<RPGMap>().SetPositionBySlot(*enemy.controller);
    // There is nothing to wait for; this makes the function a coroutine of the same type as the
    // other actions.
    co_return;
}

Task<> CharacterDebug::MoveIn() {
    for (const Enemy& enemy : enemies)
        PlaceForWalkIn(*enemy.controller);
    return WalkIn(*playerController, graphicMove, teamManager.GetEnemies(), timeConfig);
}

Task<> CharacterDebug::PlayerMove() {
    if (playerController->IsAlive()) co_await playerController->Action();
}

Task<> CharacterDebug::EnemyMove() {
    UnitController& enemy = *enemies.at(currentEnemy).controller;
    // The turn moves on before the check for life, so a dead enemy uses up its turn. With three
    // enemies the index runs 0, 1, 2, 0. An empty list never gets here, as at() has thrown.
    currentEnemy = (currentEnemy + 1) % enemies.size();
    if (enemy.IsAlive()) co_await enemy.Action();
}

Task<> CharacterDebug::NextWave() {
    for (const auto& card : cards)
        playerController->ApplyCard(*card);
    return playerController->StartWave(timeConfig.timeDelayApplyCardModify);
}

}  // namespace mm
