#pragma once

#include <vector>

#include "battle/match/TeamManager.h"
#include "battle/speed/RPGTimeConfig.h"
#include "model/gear/GearType.h"

namespace mm {

class CardModifier;
class PlayerController;
class RPGMapGraphicMove;

// Drives the character test scene: one hero and a row of enemies, with the battle's own controllers, bodies
// and effects but no chapter, no screen flow and no save.
class CharacterDebug final : public Component {
public:
    // Its controller's object holds its body.
    struct Enemy {
        Ref<UnitController> controller;
        Ref<UnitGUI> gui;
        std::vector<StatsAttribute> enemyAttributes;
        int slot = 0;
    };

    RPGTimeConfig timeConfig;
    Ref<RPGMapGraphicMove> graphicMove;
    Ref<PlayerController> playerController;
    Ref<UnitGUI> guiPlayer;
    int heroId = 0;
    // Equipment slots, in their packed form.
    std::array<std::int64_t, kGearCount> gear{};
    // What each NextWave equips.
    std::vector<Ref<CardModifier>> cards;
    std::vector<Enemy> enemies;
    // Raised when the actions may be used.
    Event<> onReady;

    Task<> SetPosition();
    Task<> MoveIn();
    Task<> PlayerMove();
    // The enemies take turns.
    Task<> EnemyMove();
    Task<> NextWave();

private:
    void OnCreate() override { SetUp().Detach(); }

    Task<> SetUp();
    void Enlist(UnitController& unit, UnitGUI& bar, int team, int slot);

    TeamManager teamManager;
    size_t currentEnemy = 0;
};

}  // namespace mm
