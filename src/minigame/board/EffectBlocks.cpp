/*
 * Makes blocks act on the balls that enter their triggers. BaseEffectBlock looks up the ball by
 * the collider's id, passes over visitors that aren't balls, calls OnBallEnter and then raises
 * ballEntered. A gate spawns further balls there and a bumper sets a bounce, while MoveEffectBlock
 * replaces the trigger handler and just stops.
 */
#include "minigame/board/EffectBlocks.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

float Within(vec2 range) {
    return Random::Range(range.x, range.y);
}

Color ColorOf(int multiplier) {
    if (multiplier < 1 || multiplier > 7) return Rgb(0x00f690);
    return Rgb(multiplier <= 3 ? 0xffa72d : multiplier <= 5 ? 0xc2e115 : 0x00e40f);
}

}  // namespace

void BaseEffectBlock::OnCreate() {
    Node().Get<Collider>().triggerEntered.Subscribe(*this, &BaseEffectBlock::OnTriggerEnter);
}

void BaseEffectBlock::OnTriggerEnter(Collider& visitor) {
    Ball* ball = inGameBalls->GetBall(visitor.InstanceId());
    if (!ball) return;
    OnBallEnter(*ball);
    ballEntered.Raise(ball->GetBodyInfo().position);
}

void MultiplyEffectBlock::OnEnable() {
    // The upper bound is exclusive, hence the + 1: a range of 2 to 4 asks for Range(2, 5).
    value = Random::Range(randomValue.x, randomValue.y + 1);
    IntegerText::SetText(*valueText, value, "X");
    glass->color = ColorOf(value);
    for (ParticleSystem* particles : Node().FindAllInChildren<ParticleSystem>())
        particles->SetStartColor(ColorOf(value));
}

void MultiplyEffectBlock::OnBallEnter(Ball& ball) {
    // The new balls are spawned with this mask, so they too ignore this gate and don't multiply in
    // it again.
    const LayerMask layers = ball.IgnoreLayer(Node().Layer());
    inGameBalls->PlayMultipleAudioCue(Node().Position());

    const InGameConfig& config = inGameBalls->Config();
    const Ball::BodyInfo parent = ball.GetBodyInfo();
    const vec3 heading = Normalized(parent.velocity);
    const float fan = Within(config.angleRandom) * static_cast<float>(value);
    // Starts at 1 because the entering ball counts as one of the value balls. That also keeps a
    // value of 1 from dividing by zero. With a value of 3 and a fan of 30, the angles are 0 and
    // 15. They shift only the spawn place; the velocity keeps the parent's direction.
    for (int i = 1; i < value; ++i) {
        const float angle = fan * static_cast<float>(i) / static_cast<float>(value - 1) - fan / 2;
        const vec3 position =
            parent.position + AngleAxis(angle, kUp) * heading * Within(config.posSpawnRandom);
        inGameBalls->SpawnBall(position, parent.velocity * Within(config.velocitySpawnRandom), layers);
    }
}

void BounceEffectBlock::OnBallEnter(Ball& ball) {
    const vec3 direction = AngleAxis(Within(forceDirection), kForward) * Node().Up();
    // The z part is dropped without normalizing again, so a direction that leans along z gives a
    // shorter throw.
    inGameBalls->SetBounce(ball, Node().Layer(), vec3(direction.x, direction.y, 0) * forceLength);
}

void MoveEffectBlock::OnCreate() {
    BaseEffectBlock::OnCreate();
    originPosition = Node().LocalPosition();
}

void MoveEffectBlock::OnEnable() {
    isMoving = true;
    Node().SetLocalPosition(originPosition);
}

void MoveEffectBlock::Update() {
    if (!isMoving) return;
    vec3 position = Node().LocalPosition();
    const float unlimited = position.x + speed * Time::Delta();
    // The limits are local x positions, not distances from the origin, and the lower must come
    // first for std::clamp. At x 1.9 with a speed of 3, a limit of 2 and a step of 0.1 s, 2.2 is
    // cut to 2 and the speed becomes -3.
    position.x = std::clamp(unlimited, xLimit.x, xLimit.y);
    if (position.x != unlimited) speed = -speed;
    Node().SetLocalPosition(position);
}

}  // namespace mm
