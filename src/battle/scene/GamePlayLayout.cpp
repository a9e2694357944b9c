/*
 * Builds the gameplay scene and joins its parts, which work together through the references and
 * subscriptions set here. The camera sits between the fight and the ball drop: matchEnd sends it
 * the shots of a won wave, and dropBallCompleted sends it the score to bring back. The hero's
 * continueGame then lets the battle go on. RegisterBattle only hands the scene's builder to the
 * store, while BuildBattle can also make the fight without the rest.
 */
#include "battle/scene/GamePlayLayout.h"

#include "battle/BattleViews.h"
#include "battle/arena/ArenaLayout.h"
#include "battle/bodies/BodyLayout.h"
#include "battle/effects/EffectsLayout.h"
#include "battle/effects/UnitGUI.h"
#include "battle/match/EnemiesPool.h"
#include "battle/match/RPGGamePlayManager.h"
#include "battle/scene/BattleSettings.h"
#include "battle/scene/GamePlayManager.h"
#include "battle/scene/RPGCamera.h"
#include "battle/units/PlayerController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Shared.h"
#include "engine/render/WorldCanvas.h"
#include "minigame/MiniGameLayout.h"
#include "minigame/MiniGameManager.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

constexpr int kVeilOrder = 2000;

// A sheet of colour just before the lens, wide enough for any screen.
void AddVeil(SceneObject& camera) {
    WorldCanvas& canvas = AddWorldCanvas(camera, "Lens");
    canvas.Node().SetLocalPosition(kForward);
    canvas.sortingOrder = kVeilOrder;
    theme::Solid(canvas.Node(), theme::kPanel).Named("Veil").At(0, 0).Size(1000).Hidden();
}

// The camera needs the mount as its parent, because the cuts place the parent and not the camera
// itself.
RPGCamera& AddCamera(SceneObject& mount) {
    SceneObject& object = mount.AddChild("Camera");
    object.Add<Camera>().background = theme::kPanel;
    AddVeil(object);

    auto& camera = object.Add<RPGCamera>();
    camera.additionalType = CameraStack::AdditionalType::Base;
    camera.switchToMiniGameAudio = AudioCue("camera_switch");
    // Puts the mount and the lens at the battle at once, as no clip has played yet.
    camera.CutToBattle();

    camera.anim = object.Add<ClipPlayer>("battle/camera");
    // These names must match the events in the camera's clips. Without them a clip would still
    // play, but the view would not change places.
    camera.anim->On("CutToMiniGame").Subscribe(camera, &RPGCamera::CutToMiniGame);
    camera.anim->On("ChangeMiniGameCompleted").Subscribe(camera, &RPGCamera::ChangeMiniGameCompleted);
    camera.anim->On("CutToBattle").Subscribe(camera, &RPGCamera::CutToBattle);
    camera.anim->On("ChangeRPGGameCompleted").Subscribe(camera, &RPGCamera::ChangeRPGGameCompleted);
    return camera;
}

void BuildGamePlayScene(SceneObject& scene) {
    RPGCamera& camera = AddCamera(scene.AddChild("Camera Mount"));
    auto& lens = camera.Node().Get<Camera>();
    // The battle has a root of its own so that the camera can switch all of it off during a ball
    // drop. Both places are built for the same lens.
    camera.battleRoot = scene.AddChild("Battle");
    camera.rpgGame = BuildBattle(*camera.battleRoot, lens);
    camera.miniGame = BuildMiniGame(scene.AddChild("Ball Drop", false), lens);

    // The card budget is shared and not part of the scene, so each build has to give it the backup
    // cards and subscribe it to the new ball drop.
    auto& budget = Shared<CardEconomicController>();
    budget.selectCardLogic.backupCardModifiers = Shared<BackupCards>().cards;
    camera.rpgGame->matchEnd.Subscribe(camera, &RPGCamera::SwitchMiniGame);
    camera.miniGame->onBallRelease.Subscribe(budget, &CardEconomicController::IncreaseEconomicBall);
    camera.miniGame->dropBallCompleted.Subscribe(camera, &RPGCamera::SwitchRPGCamera);

    auto& host = scene.AddChild("Host").Add<GamePlayManager>();
    host.rpgGamePlayManager = camera.rpgGame;
    host.startGameAudio = AudioCue("battle_start");
}

}  // namespace

void RegisterBattle(AssetStore& store) {
    // Only to find a fault at the start.
    BattleSettings::Load();
    RegisterArenas(store);
    RegisterBodies(store);
    RegisterBattleViews(store);
    RegisterElementContent<GamePlayElement>(store, BuildGamePlayScene);
}

RPGGamePlayManager& BuildBattle(SceneObject& root, Camera& camera) {
    // The settings are read again for each build, as the load in RegisterBattle drops its result.
    const BattleSettings settings = BattleSettings::Load();
    SceneObject& fight = root.AddChild("Fight");
    AddBattleEffects(fight);

    auto& battle = fight.Add<RPGGamePlayManager>();
    battle.mainCamera = camera;
    // This is a copy, and RPGCamera reads its closing delay from it too.
    battle.timeConfig = settings.time;
    battle.enemiesPool = fight.AddChild("Bodies").Add<EnemiesPool>();
    battle.graphicUI = fight.AddChild("Health Bars").Add<RPGGraphicUI>();
    battle.graphicUI->guiPrefab = BuildEnemyBar;
    battle.graphicUI->playerGUI = BuildHeroBar(battle.graphicUI->Node().AddChild("Hero's Bar", false));

    auto& match = fight.AddChild("Units").Add<GameMatchManager>();
    auto& hero = match.Node().AddChild("Hero").Add<PlayerController>();
    battle.gameMatch = match;
    battle.player = hero;
    hero.baseBall = settings.baseBall;
    hero.continueGame.Subscribe(battle, &RPGGamePlayManager::ContinueGame);
    // The battle and its match must work with the same pool of bodies.
    match.enemiesPool = battle.enemiesPool;
    match.enemyDie.Subscribe(hero, &PlayerController::EnemyDie);
    match.onProgressUpdate.Subscribe(battle, &RPGGamePlayManager::UpdateMatchProgress);
    return battle;
}

}  // namespace mm
