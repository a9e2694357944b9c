/*
 * Turns touches into the gun's place, and the balls' progress into score, texts and events. Update
 * steers, the gun's animation calls Shoot, and LateUpdate runs the balls and decides when the drop
 * is over. Three flags link them: isPlaying opens both loops, noneControlling waits for the first
 * touch, and isCompleted bars a second ending.
 */
#include "minigame/MiniGameManager.h"

#include "devtools/environment/Environment.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "minigame/balls/InGameBalls.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

constexpr std::string_view kAttack = "Attack";
constexpr std::string_view kIdle = "Idle";
constexpr float kHintDelay = 10;
constexpr float kTouchReach = 50;

// Then a lift must not set time going again, and the nudges of a slow ball must not pile up.
bool IsPaused() {
    return Time::Delta() == 0;
}

}  // namespace

void MiniGameManager::RPGGameEnd(int ballCount) {
    currentBall = ballCount;
    currentScore = 0;
    IntegerText::SetText(*ballCountText, currentBall);
    IntegerText::SetText(*scoreText, currentScore);
}

Task<> MiniGameManager::LoadMiniGame() {
    if (mapObject) mapObject->Destroy();
    mapObject = co_await Shared<AssetStore>().InstantiateAsync(Random::Pick(miniGamesPrefab), Node());
}

void MiniGameManager::Playing() {
    isPlaying = true;
    noneControlling = true;
    awaitingTouch.Raise(true);
}

void MiniGameManager::Shoot() {
    if (currentBall > 0) {
        inGameBalls->ShootBall(shootPosition->Position(), gunForce);
        isCompleted = false;
        IntegerText::SetText(*ballCountText, --currentBall);
    }
    // Checked after the shot, so the call that fires the last ball also stops the gun.
    if (currentBall <= 0) gunAnimator->SetBool(kAttack, false);
}

void MiniGameManager::OnEnable() {
    tutorial->RaiseEvent(false);
    hintTimer = ShowHintLater();
    RestGun();
}

void MiniGameManager::OnDisable() {
    isPlaying = false;
    PlaceGun(0);
    hintTimer.Cancel();
    // When the launch ends, the channel may be gone first.
    if (tutorial) tutorial->RaiseEvent(false);
}

void MiniGameManager::Update() {
    if (!isPlaying) return;
    const Input& input = Shared<Input>();
    if (input.WasPressed()) {
        // Noted even while time stands still, so a press on the UI during a pause steers nothing
        // afterwards.
        isPressOnUi = Shared<Ui>().HitTest(input.Pointer()) != nullptr;
        if (isPressOnUi) return;
    }
    if (IsPaused()) return;
    const bool isSteering = !noneControlling && !isPressOnUi;
    if (input.WasPressed())
        Press();
    else if (isSteering && input.IsHeld())
        Drag();
    else if (isSteering && input.WasLifted())
        Time::SetScale(Environment::MiniGameSpeed());
    // With moveLeft at 0.65, a gun at 0 with its target at 4 goes to 1.4, then to 2.31. The step
    // is per frame, whatever the frame's length.
    PlaceGun(Lerp(targetPositionX, gun->LocalPosition().x, Clamp01(moveLeft)));
}

void MiniGameManager::LateUpdate() {
    if (!isPlaying || IsPaused()) return;
    const auto [collected, isActive] = inGameBalls->BallLogic();
    if (collected > 0) {
        onBallRelease.Raise(collected);
        currentScore += collected;
        IntegerText::SetText(*scoreText, currentScore);
    }
    if (isCompleted) return;
    // A shot left or a ball on the move restarts the wait; the timer in IsCompleted runs only when
    // both are lacking.
    if (isActive || currentBall > 0)
        inGameBalls->ResetTimeDelay();
    else if (inGameBalls->IsCompleted())
        Complete();
}

Task<> MiniGameManager::ShowHintLater() {
    co_await Seconds(kHintDelay);
    tutorial->RaiseEvent(true);
}

void MiniGameManager::RestGun() {
    gunAnimator->SetBool(kAttack, false);
    gunAnimator->Play(kIdle);
    // Update moves the gun towards its target even before the first touch, so an old target would
    // pull it off the middle.
    lastInputPositionX = targetPositionX = 0;
}

void MiniGameManager::PlaceGun(float x) {
    gun->SetLocalPosition({x, 0, gunZ});
}

std::optional<float> MiniGameManager::TouchedX() const {
    const Ray ray = gameCamera->ScreenPointToRay(Shared<Input>().Pointer());
    const auto hit = Shared<Physics>().Raycast(ray.origin, ray.direction, kTouchReach, borderCollider);
    if (!hit) return std::nullopt;
    return gun->Parent()->InverseTransformPoint(*hit).x;
}

void MiniGameManager::Press() {
    const std::optional<float> x = TouchedX();
    if (!x) return;
    lastInputPositionX = std::clamp(*x, gunBorder.x, gunBorder.y);
    // Only the first press starts the drop and brings the gun to the finger at once. A later one
    // just sets the point that Drag measures from, so the gun does not jump.
    if (!std::exchange(noneControlling, false)) return;
    awaitingTouch.Raise(false);
    tutorial->RaiseEvent(false);
    hintTimer.Cancel();
    targetPositionX = lastInputPositionX;
    PlaceGun(targetPositionX);
    gunAnimator->SetBool(kAttack, true);
}

void MiniGameManager::Drag() {
    const std::optional<float> x = TouchedX();
    if (!x) return;
    // The gun follows the finger's travel, not its place: target 1, last touch 2 and new touch 2.5
    // give 1.5.
    targetPositionX = std::clamp(targetPositionX + *x - lastInputPositionX, gunBorder.x, gunBorder.y);
    // Kept unclamped, so a finger that turns back beyond the border moves the gun at once.
    lastInputPositionX = *x;
}

void MiniGameManager::Complete() {
    Time::SetScale(1);
    isCompleted = true;
    isPlaying = false;
    dropBallCompleted.Raise(currentScore);
    inGameBalls->ReleaseAllBall();
}

}  // namespace mm
