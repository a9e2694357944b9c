/*
 * Builds the ball drop's objects under one root and ties the manager's events to pictures, sounds
 * and particles. The root is turned so that the board lies flat: its pieces are placed in the
 * board's own space, while gravity and the gun's velocity are world vectors along -x. Board
 * templates are registered under keys, and the manager gets the same keys to pick from.
 */
#include "minigame/MiniGameLayout.h"

#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "minigame/BoardLighting.h"
#include "minigame/Dressing.h"
#include "minigame/DropSettings.h"
#include "minigame/balls/InGameBalls.h"
#include "minigame/board/BoardLayout.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using namespace dressing;
using namespace field;

// Takes the board's space into the world: up the screen is +x, and into it is down.
constexpr vec3 kBoardAngles{90, 90, 0};
// The cabinet with its score plate.
constexpr Box kCabinet{{-5.2f, -9.6f}, {5.2f, 8.85f}};
// The shares of the screen's height that are left to the HUD and to a banner.
constexpr float kHudShare = 0.085f, kBannerShare = 0.08f;
// Near enough for the ray of a touch in any corner to reach the board.
constexpr float kCameraDistance = 40;

constexpr vec3 kGunRail{0, 7.35f, 0};
constexpr vec3 kMuzzle{0, -0.95f, 0};
// In front of the gun's body.
constexpr vec3 kGunDial{0, 0.02f, -0.6f};
constexpr vec3 kScorePlace{0, -8.8f, 0};
// In the funnel, where no board has a block.
constexpr vec3 kPromptPlace{0, -4.9f, 0};
// A ball is drawn a little larger than it is, so that the outlines of two that touch make one line.
constexpr float kBallPicture = 2.3f;
constexpr float kPopSoundGap = 0.045f;
constexpr float kCollectSoundGap = 0.06f;

// A board listed as "a" gets the key "boards/a", which RegisterMiniGame turns into
// content/boards/a.json. The manager picks from the same list, so both must go through this
// function.
std::vector<std::string> BoardKeys() {
    std::vector<std::string> keys = ListAssets("content/boards", ".json");
    for (std::string& key : keys)
        key.insert(0, "boards/");
    return keys;
}

void SetUpPhysics(const DropSettings& settings) {
    Physics& physics = Shared<Physics>();
    physics.SetGravity(-kRight * settings.gravity);
    // The blocks' layers are not paired here, because each ball carries its own set of them as
    // included layers.
    physics.MakeLayersCollide(kBallLayer, kBallLayer);
    physics.MakeLayersCollide(kBallLayer, kBorderLayer);
}

InGameBalls& AddBalls(SceneObject& object, const DropSettings& settings) {
    InGameBalls& balls = Shared<InGameBalls>();
    balls.inGameConfig = settings.balls;
    balls.blockMask = kBlockLayers;
    balls.borderMask = kBorderLayer;
    balls.multipleAudioCue = {"ball_pop", kPopSoundGap};

    object.SetLayer(kBallLayer);
    auto& factory = object.Add<BallFactory>();
    factory.inGameBalls = balls;
    // The settings are held by value, since the factory also calls this when its pool runs dry,
    // long after the caller's copy is gone.
    factory.ballPrefab = [settings](SceneObject& ball) -> Rigidbody& {
        // A ball grown to maxScale has exactly kBallRadius: with a maxScale of 1.5, one fired at
        // scale 1 starts at two thirds of it.
        const float radius = kBallRadius / settings.balls.maxScale;
        auto& picture = ball.Add<SpriteRenderer>();
        picture.sprite = "board/ball";
        picture.size = vec2(radius * kBallPicture);
        picture.sortingOrder = kBalls;
        auto& body = ball.Add<Rigidbody>(radius);
        body.drag = settings.drag;
        body.bounciness = settings.bounciness;
        return body;
    };
    return balls;
}

void AddGun(SceneObject& gun, MiniGameManager& game) {
    const ModelRenderer& model = AddModel(gun.AddChild("Model"), "board/gun");
    game.gun = gun;
    game.gunZ = 0;
    game.shootPosition = gun.AddChild("Muzzle").SetLocalPosition(kMuzzle);
    SceneObject& dial = AddDecal(model.Joint("body"), "Shots", kOverBalls).SetLocalPosition(kGunDial);
    game.ballCountText = theme::Text(dial, "", {70}).Size(90, 90);

    ParticleSystem& flash = AddEffect(*game.shootPosition, "board/muzzle");
    flash.playOnEnable = false;
    auto& animator = model.Node().Add<Animator>("board/gun");
    game.gunAnimator = animator;
    // The clip's event, not a timer, sets the pace of fire: ball, flash and sound all hang on it
    // and stay in step.
    Event<>& shot = animator.On("Shoot");
    shot.Subscribe(game, &MiniGameManager::Shoot);
    shot.Subscribe(flash, &ParticleSystem::Play);
    shot.Subscribe(game, [cue = AudioCue("gun_shot")]() mutable { cue.PlayAudioCue(); });
}

// What tells the player to begin: arrows beside the gun, and a tapping hand in the funnel.
void AddPrompt(SceneObject& root, MiniGameManager& game) {
    const auto loop = [](SceneObject& object, const char* clip) {
        object.Add<ClipPlayer>(kClips).playOnEnable = clip;
    };

    // Hung on the gun, the arrows travel with it, 1.65 board units to either side of its middle.
    SceneObject& arrows = theme::Group(AddDecal(*game.gun, "Arrows", kOverBalls)).Hidden();
    theme::Icon(arrows, "icons/arrow_left", 84).Tint(theme::kGold).At(-165, 0);
    theme::Icon(arrows, "icons/arrow_right", 84).Tint(theme::kGold).At(165, 0);
    loop(arrows, "Throb");

    SceneObject& call =
        theme::Group(AddDecal(root, "Prompt", kOverBalls).SetLocalPosition(kPromptPlace)).Hidden();
    loop(theme::Text(call, "Tap a lane to drop!", {66, theme::kGold}).Size(660, 96).At(0, 40).Node(),
         "Throb");
    loop(theme::Icon(call, "ui/ring", 150).At(0, -85).Node(), "Ripple");
    loop(theme::Icon(call, "icons/hand", 170).At(22, -160).Node(), "Tap");

    // Both start hidden; Playing raises true to show them, and the first touch on the board raises
    // false.
    for (SceneObject* part : {&arrows, &call})
        game.awaitingTouch.Subscribe(*part, [part](bool isAwaited) { part->SetActive(isAwaited); });
    // The HUD's hint takes its place.
    game.tutorial->OnEventRaised.Subscribe(call, [&call](bool isShown) {
        if (isShown) call.SetActive(false);
    });
}

void AddScore(SceneObject& object, MiniGameManager& game) {
    const auto plate = theme::Panel(AddDecal(object, "Plate", kOverBalls), "board/score").Size(420, 150);
    theme::Icon(plate, "icons/ball", 96).At(at::Left, 34, 2);
    game.scoreText = theme::Text(plate, "", {100}).Size(250, 120).At(at::Right, -34, 4);
    PlayOn(game.onBallRelease, game.scoreText->Node(), "Swell");
    PlayOn(game.dropBallCompleted, plate.Node(), "Cheer");

    ParticleSystem& splash = AddEffect(object, "board/collect");
    splash.playOnEnable = false;
    // The event comes at most once a frame, with the count of that frame's balls, so ten balls
    // make one splash.
    game.onBallRelease.Subscribe(splash, &ParticleSystem::Play);
    game.onBallRelease.Subscribe(
        game, [cue = ThrottledCue("collect", kCollectSoundGap)]() mutable { cue.Play(kMiniGameOrigin); });
}

}  // namespace

BoardView MiniGameView() {
    const vec2 screen = Screen().Size();
    // The board gets the band of the screen between kBannerShare and this share, both counted from
    // the bottom.
    const float top = Screen().SafeArea().max.y / screen.y - kHudShare;
    const vec2 cabinet = kCabinet.Size();
    // The world height that the whole screen must show is the larger of what the cabinet's height
    // and its width ask for. At 1080 by 1920 with no inset, that is the larger of 18.45 / 0.835 =
    // 22.1 and 10.4 * 16 / 9 = 18.5.
    const float height = std::max(cabinet.y / (top - kBannerShare), cabinet.x * screen.y / screen.x);
    // The view's middle moves up by half the difference between the shares kept free above and
    // below, which centres the cabinet in its band: here -0.375 + 22.1 * 0.005 / 2 = -0.32.
    const float middle = kCabinet.Center().y + height * (1 - top - kBannerShare) / 2;
    return {.position = kMiniGameOrigin + kRight * middle + kUp * kCameraDistance,
            .rotation = Euler(kBoardAngles),
            .fieldOfView = glm::degrees(2 * std::atan(height / 2 / kCameraDistance))};
}

void RegisterMiniGame(AssetStore& store) {
    // Only to find a fault at the start.
    DropSettings::Load();
    for (const std::string& key : BoardKeys()) {
        const auto board = Json::LoadAsset("content/" + key + ".json").As<BoardData>();
        // The parsed board is copied into the template, so its file is read here and not again
        // when the board is picked.
        store.RegisterTemplate(key, [board](SceneObject& root) { BuildBoard(root, board); });
    }
}

MiniGameManager& BuildMiniGame(SceneObject& root, Camera& camera) {
    const DropSettings settings = DropSettings::Load();
    SetUpPhysics(settings);
    root.SetPosition(kMiniGameOrigin).SetRotation(Euler(kBoardAngles));
    root.Add<BoardLighting>().viewer = camera.Node();
    BuildCabinet(root.AddChild("Cabinet"));

    auto& game = root.Add<MiniGameManager>();
    game.inGameBalls = AddBalls(root.AddChild("Balls"), settings);
    game.tutorial = Shared<MiniGameChannels>().tutorial;
    game.miniGamesPrefab = BoardKeys();
    game.gameCamera = camera;
    // Steering rays look for the surface layer, not for the walls that the name suggests.
    game.borderCollider = LayerBit(kSurfaceLayer);
    game.gunForce = -kRight * settings.gunSpeed;
    // AddPrompt hangs its arrows on the gun and listens to the tutorial channel, so both must be
    // set on the game before it runs.
    AddGun(root.AddChild("GunRail").SetLocalPosition(kGunRail).AddChild("Gun"), game);
    AddPrompt(root, game);
    AddScore(root.AddChild("Score").SetLocalPosition(kScorePlace), game);
    return game;
}

}  // namespace mm
