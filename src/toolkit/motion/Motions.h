#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "toolkit/motion/MotionContainer.h"

// The kinds of entry of a MotionContainer. Unless one says otherwise, its target takes the start value as
// soon as the container is executed.
namespace mm {

template <class Target>
struct MotionOf : MotionBase {
    Ref<Target> target;
};

struct VoidEventMotion final : MotionBase {
    VoidEventMotion() { isCallback = true; }

    Event<> callback;

    std::optional<Tween> Execute(float timeScale) override;
};

// Shakes a camera's object. The time scale does not stretch it.
struct CameraPositionCurveMotion final : MotionOf<SceneObject> {
    vec3 strength{0};
    tween::Shake shake{.fadeOut = false};
    Curve curve = Curve::Linear();

    std::optional<Tween> Execute(float timeScale) override;
};

struct CanvasFadeMotion final : MotionOf<CanvasGroup> {
    float start = 0, end = 1;
    Ease ease = Ease::OutQuad;

    std::optional<Tween> Execute(float timeScale) override;
};

struct FadeImageEaseMotion final : MotionOf<Image> {
    float start = 0, end = 1;
    Ease ease = Ease::OutQuad;

    static Color SetAlpha(Color color, float alpha) { return {vec3(color), alpha}; }
    std::optional<Tween> Execute(float timeScale) override;
};

enum class IgnoreAnchor { NONE, IGNORE_VERTICAL, IGNORE_HORIZONTAL };

struct AnchorEaseMotion final : MotionOf<RectTransform> {
    vec2 startMin{0}, startMax{0}, endMin{0}, endMax{0};
    Ease ease = Ease::OutQuad;
    // The axis on which the anchors stay as they are.
    IgnoreAnchor ignore = IgnoreAnchor::NONE;

    std::optional<Tween> Execute(float timeScale) override;
};

// Both anchors together.
struct AnchorCurveMotion final : MotionOf<RectTransform> {
    vec2 start{0}, end{0};
    Curve ease = Curve::Linear();

    std::optional<Tween> Execute(float timeScale) override;
};

struct SizeDeltaCurveMotion final : MotionOf<RectTransform> {
    vec2 start{0}, end{0};
    Curve ease = Curve::Linear();

    std::optional<Tween> Execute(float timeScale) override;
};

// Both anchors along a quadratic Bezier curve.
struct Anchor3PathMotion final : MotionOf<RectTransform> {
    vec2 path0{0}, path1{0}, path2{0};
    Curve ease = Curve::Linear();

    vec2 Calculator(float t) const { return Lerp(Lerp(path0, path1, t), Lerp(path1, path2, t), t); }
    std::optional<Tween> Execute(float timeScale) override;
};

// Holds its settings and moves nothing.
struct SpriteRenderFadeMotion final : MotionOf<Component> {
    float start = 0, result = 1;
    Curve curve = Curve::Linear();

    std::optional<Tween> Execute(float) override { return std::nullopt; }
};

// Takes its start value only when its time comes.
struct LocalScaleCurveMotion final : MotionOf<SceneObject> {
    vec3 start{0}, result{1};
    Curve curve = Curve::Linear();

    std::optional<Tween> Execute(float timeScale) override;
};

}  // namespace mm
