/*
 * Builds the ready-made tweens for scene objects and rectangles. Those that go to a value hand a
 * getter, a setter and the goal to Property or To, which read the starting value when the tween
 * first applies. Punches and shakes first work out a list of offsets that begins and ends at zero,
 * and Swing then moves through that list around the value it found at the start.
 */
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace mm::tween {
namespace {

using Swings = std::vector<vec3>;

// Counts the legs between offsets: 10 swings a second for 0.5 seconds make 5. At least two are
// needed for one offset to fit between the zeros at both ends.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
}

Swings PunchSwings(vec3 amount, float seconds, Punch punch) {
    const int count = SwingCount(punch.vibrato, seconds);
    Swings swings{vec3(0)};
    for (int i = 0; i < count - 1; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
        // With 5 legs and full elasticity the factors are 1, -0.8, 0.6 and -0.4, between the two
        // zeros. Elasticity 0 keeps the swings on one side.
        swings.push_back(amount * left * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    }
    swings.emplace_back(0);
    return swings;
}

Swings ShakeSwings(vec3 strength, float seconds, Shake shake) {
    const int count = SwingCount(shake.vibrato, seconds);
    Swings swings{vec3(0)};
    float degrees = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        const float angle = glm::radians(degrees);
        // Strength scales each axis on its own, so an axis of strength 0 stays still. The
        // direction turns in x and y, while z just changes sides.
        swings.push_back(strength * left * vec3(std::cos(angle), std::sin(angle), i % 2 == 0 ? 1 : -1));
        // Half a turn sends the next swing to the opposite side, and the random part bends it away
        // from that line.
        degrees += 180 + Random::Range(shake.harmonic ? 0 : -shake.randomness, shake.randomness);
    }
    swings.emplace_back(0);
    return swings;
}

// Moves through the swings as offsets from the value that `get` gives at the start.
template <class Get, class Set>
Tween Swing(SceneObject& object, Swings swings, float seconds, Get get, Set set) {
    // The resting value is read at the first step, so a delayed swing starts from the value of
    // that moment, and later loops keep it. The object can be held by reference because a tween
    // applies only while its target lives.
    const auto step = [=, &object, rest = std::optional<vec3>()](float t) mutable {
        if (!rest) rest = std::invoke(get, object);
        const float along = Clamp01(t) * static_cast<float>(swings.size() - 1);
        // Six points make five legs: t = 0.5 gives 2.5, halfway along leg 2. At t = 1 the cap
        // keeps the last leg, with progress 1, instead of reading past the list.
        const size_t leg = std::min(static_cast<size_t>(along), swings.size() - 2);
        const float eased = Evaluate(Ease::InOutSine, along - static_cast<float>(leg));
        std::invoke(set, object, *rest + Lerp(swings[leg], swings[leg + 1], eased));
    };
    // Each leg is eased by itself; the default ease would also rush the early legs and drag out
    // the late ones.
    return Progress(object, seconds, step).SetEase(Ease::Linear);
}

void SetScale(SceneObject& object, vec3 scale) {
    object.SetLocalScale(scale);
}

}  // namespace

Tween Move(SceneObject& object, vec3 to, float seconds) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween LocalMove(SceneObject& object, vec3 to, float seconds) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    // x and z are read anew at each step, so something else may move them meanwhile.
    const auto set = [&object](float y) {
        const vec3 position = object.LocalPosition();
        object.SetLocalPosition({position.x, y, position.z});
    };
    return To(object, [&object] { return object.LocalPosition().y; }, set, to, seconds);
}

Tween Rotate(SceneObject& object, quat to, float seconds) {
    return Property(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Tween Scale(SceneObject& object, vec3 to, float seconds) {
    return Property(object, &SceneObject::LocalScale, SetScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, vec3(to), seconds);
}

// The node is the target, so tween::Kill(rect.Node()) ends this tween.
Tween AnchoredPosition(RectTransform& rect, vec2 to, float seconds) {
    return To(
        rect.Node(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](vec2 value) { rect.SetAnchoredPosition(value); }, to, seconds);
}

Tween AnchoredPositionY(RectTransform& rect, float to, float seconds) {
    return To(
        rect.Node(), [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }, to, seconds);
}

Tween Anchors(RectTransform& rect, vec2 min, vec2 max, float seconds) {
    // Both corners travel in one vec4, so a single tween sets them together.
    return To(
        rect.Node(), [&rect] { return vec4(rect.AnchorMin(), rect.AnchorMax()); },
        [&rect](vec4 both) { rect.SetAnchors({both.x, both.y}, {both.z, both.w}); }, vec4(min, max), seconds);
}

Tween SizeDelta(RectTransform& rect, vec2 to, float seconds) {
    return To(
        rect.Node(), [&rect] { return rect.SizeDelta(); }, [&rect](vec2 value) { rect.SetSizeDelta(value); },
        to, seconds);
}

// A punch begun while another still swings takes the midway scale as its resting value and returns
// to that. Complete the first one beforehand.
Tween PunchScale(SceneObject& object, vec3 amount, float seconds, Punch punch) {
    return Swing(object, PunchSwings(amount, seconds, punch), seconds, &SceneObject::LocalScale, SetScale);
}

Tween ShakePosition(SceneObject& object, vec3 strength, float seconds, Shake shake) {
    return Swing(object, ShakeSwings(strength, seconds, shake), seconds, &SceneObject::LocalPosition,
                 &SceneObject::SetLocalPosition);
}

Tween ShakeScale(SceneObject& object, vec3 strength, float seconds, Shake shake) {
    return Swing(object, ShakeSwings(strength, seconds, shake), seconds, &SceneObject::LocalScale,
                 [](SceneObject& shaken, vec3 scale) { shaken.SetLocalScale(scale); });
}

// The offsets are added to the Euler angles found at the start, axis by axis, and turned back into
// a rotation at each step.
Tween ShakeRotation(SceneObject& object, vec3 degrees, float seconds, Shake shake) {
    return Swing(
        object, ShakeSwings(degrees, seconds, shake), seconds,
        [](const SceneObject& shaken) { return EulerAngles(shaken.LocalRotation()); },
        [](SceneObject& shaken, vec3 angles) { shaken.SetLocalRotation(Euler(angles)); });
}

}  // namespace mm::tween
