/*
 * Turns board data into scene objects. BuildCabinet makes the parts that don't depend on a board,
 * and BuildBoard adds a child to the root for each gate, bumper, rail and peg. Gates and bumpers
 * share AddBlock, which gives an object its trigger, an optional slide and the effect component;
 * AddGate and AddBumper then add the looks and hang sounds and bursts on ballEntered. Rails, pegs
 * and walls are plain colliders on the border layer. Layers matter as much as shapes here, since
 * the effect blocks tell by them what a ball has already met.
 */
#include "minigame/board/BoardLayout.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/ModelRenderer.h"
#include "minigame/Dressing.h"
#include "minigame/board/EffectBlocks.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using namespace dressing;
using namespace field;

// So thick that no press of balls pushes one through.
constexpr float kWallThickness = 3;
// Beyond the edges of any screen.
constexpr float kSurfaceReach = 30;
// A gate's trigger is a thin band across its middle, short of its ends by this: a ball that only grazes the
// gate, or one in the next lane, does not set it off.
constexpr float kTriggerInset = 0.15f;
// Half lies above the block's centre and half below, so the band runs from -0.15 to 0.15, well
// inside the height of a gate or a bumper.
constexpr float kTriggerHeight = 0.3f;
constexpr vec2 kKickTilt{0, 22};
constexpr float kBounceSoundGap = 0.09f;
constexpr float kRailEndRadius = 0.16f;
constexpr theme::TextStyle kGateText{74};

// The corners run counterclockwise when low is left of and below high. The left side wall passes
// mirrored x values, which reverses that order.
shape::Polygon Rectangle(vec2 low, vec2 high) {
    return {{{low.x, low.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}, {low.x, high.y, 0}}};
}

// The layer belongs to the whole object, not to the one collider, so colliders that need different
// layers need objects of their own.
Collider& AddCollider(SceneObject& object, int layer, Collider::Shape shape) {
    object.SetLayer(layer);
    return object.Add<Collider>(std::move(shape));
}

void AddWalls(SceneObject& walls) {
    const float inner = kArea.max.x;
    const float outer = inner + kWallThickness;
    // With an inner edge of 4.5 and a thickness of 3, the ceiling spans x from -7.5 to 7.5 and so
    // reaches over both side walls.
    AddCollider(walls, kBorderLayer, Rectangle({-outer, kCeiling}, {outer, kCeiling + kWallThickness}));
    for (const float side : {-1.0f, 1.0f}) {
        // Goes one unit higher than the ceiling's lower edge, so the two overlap and leave no gap
        // in the corner.
        AddCollider(walls, kBorderLayer, Rectangle({side * inner, kChuteEnd}, {side * outer, kCeiling + 1}));
        // One half of the funnel, mirrored by side. On the right, the slope falls from (4.5, -4.6)
        // to (1.25, -6.6) and then drops straight to -12. The two halves leave a chute 2.5 wide,
        // open at the bottom.
        AddCollider(walls, kBorderLayer,
                    shape::Polygon{{{side * outer, kArea.min.y, 0},
                                    {side * inner, kArea.min.y, 0},
                                    {side * kFunnelMouth.x, kFunnelMouth.y, 0},
                                    {side * kFunnelMouth.x, kChuteEnd, 0},
                                    {side * outer, kChuteEnd, 0}}});
    }
}

void AddScenery(SceneObject& scenery) {
    struct Cloud {
        const char* sprite;
        vec2 place;
    };
    constexpr float kSkyDepth = 3;
    // After the cabinet, so that what that hides is never shaded.
    AddModel(scenery, "board/backdrop").sortingOrder = 1;
    // Positive z goes into the screen, so this sets the clouds behind the plane in which the balls
    // move.
    SceneObject& sky = AddDecal(scenery, "Clouds", kUnderBalls).SetLocalPosition(kForward * kSkyDepth);
    for (const auto [sprite, place] : {Cloud{"ui/cloud_1", {-150, 1010}}, Cloud{"ui/cloud_2", {140, 1130}},
                                       Cloud{"ui/cloud_3", {620, 880}}, Cloud{"ui/cloud_2", {-740, 720}},
                                       Cloud{"ui/cloud_1", {780, 380}}, Cloud{"ui/cloud_3", {-720, 210}}})
        theme::Picture(sky, sprite).At(place.x, place.y);
}

// The position and the collider come before the components because those read them in OnCreate:
// BaseEffectBlock looks up the collider to subscribe to it, and MoveEffectBlock keeps the position
// as its origin.
template <class Effect>
Effect& AddBlock(SceneObject& object, const BoardData::Block& block, int layer) {
    object.SetLocalPosition({block.at, 0});
    // A block 2 wide gets a reach of 0.85, so its trigger runs from -0.85 to 0.85. The width must
    // exceed twice the inset, 0.3, or no band is left.
    const vec2 reach{block.width / 2 - kTriggerInset, kTriggerHeight / 2};
    AddCollider(object, layer, Rectangle(-reach, reach)).isTrigger = true;
    if (block.slide) {
        // The mover listens to the same trigger as the effect, so the ball that sets off the block
        // also stops it. Its inGameBalls can stay unset, as its own OnTriggerEnter doesn't use it.
        auto& mover = object.Add<MoveEffectBlock>();
        mover.xLimit = block.slide->between;
        mover.speed = block.slide->speed;
    }
    auto& effect = object.Add<Effect>();
    effect.inGameBalls = Shared<InGameBalls>();
    return effect;
}

void AddGate(SceneObject& object, const BoardData::Gate& gate, int layer) {
    auto& block = AddBlock<MultiplyEffectBlock>(object, gate, layer);
    block.randomValue = {gate.value[0], gate.value[1]};

    const vec2 size = vec2(gate.width, kGateHeight) * kCanvasUnits;
    const auto glass =
        theme::Panel(AddDecal(object, "Glass", kUnderBalls), "board/gate").Size(size.x, size.y);
    theme::Panel(glass, "board/gate_shine").Fill();
    // This and valueText must be set before the block is enabled, since OnEnable writes the drawn
    // multiplier and its colour through both.
    block.glass = glass;
    // Drawn over the balls, unlike the glass, so the number stays readable while balls pass
    // through.
    const auto text =
        theme::Text(AddDecal(object, "Value", kOverBalls), "", kGateText).Size(size.x, size.y).At(0, 8);
    block.valueText = text;
    PlayOn(block.ballEntered, text.Node(), "Swell");

    auto& motes = AddEffect(object, "board/gate_motes");
    // Spreads the motes over the trigger's width rather than the glass's: 1.7 for a gate 2 wide.
    for (Emitter& emitter : motes.Emitters())
        emitter.settings.box.x = gate.width - 2 * kTriggerInset;
    BurstOn(block.ballEntered, object, "board/pop");
}

void AddBumper(SceneObject& object, const BoardData::Bumper& bumper) {
    auto& block = AddBlock<BounceEffectBlock>(object, bumper, kBumperLayer);
    // A force that acts for one fixed step gives an impulse of force times step, so the division
    // makes kick that impulse. With a step of 0.02, a kick of 10 becomes a force of 500.
    block.forceLength = bumper.kick / Time::kFixedDelta;
    block.forceDirection = kKickTilt;

    SceneObject& decal = AddDecal(object, "Pad", kUnderBalls);
    const vec2 size = vec2(bumper.width, kBumperHeight) * kCanvasUnits;
    const auto pad = theme::Panel(decal, "board/bumper").Size(size.x, size.y).At(0, -15);
    theme::Picture(decal, "board/chevrons").At(0, 65).Add<ClipPlayer>(kClips).playOnEnable = "Beckon";
    PlayOn(block.ballEntered, pad.Node(), "Spring");
    BurstOn(block.ballEntered, object, "board/kick");
    // The lambda owns the cue, so each bumper has one of its own, and mutable lets Play change it.
    block.ballEntered.Subscribe(
        block, [cue = ThrottledCue("bounce", kBounceSoundGap)](vec3 place) mutable { cue.Play(place); });
}

// The radius serves as the scale, so the model is expected to have a radius of 1. A knob is only a
// look; what balls hit is the collider that its caller adds.
void AddKnob(SceneObject& parent, vec2 place, float radius) {
    AddModel(parent.AddChild("Knob").SetLocalPosition({place, 0}).SetLocalScale(radius), "board/knob");
}

// A rail of n points becomes n - 1 capsules and bars with a knob on each point. Neighbouring
// points must differ, because their difference gives the bar its direction.
void AddRail(SceneObject& object, const BoardData::Rail& rail) {
    for (size_t end = 1; end < rail.size(); ++end) {
        const vec3 top{rail[end - 1], 0};
        const vec3 bottom{rail[end], 0};
        AddCollider(object, kBorderLayer, shape::Capsule{top, bottom, kRailRadius});
        SceneObject& bar = object.AddChild("Bar").SetLocalPosition((top + bottom) / 2.0f);
        // Points the bar's y axis along the rail and stretches it by the length, so the model is
        // expected to be one unit tall. From (0, 0) to (3, -4), the bar sits at (1.5, -2) with a y
        // scale of 5.
        bar.SetLocalRotation(LookRotation(kForward, top - bottom))
            .SetLocalScale({1, glm::distance(top, bottom), 1});
        AddModel(bar, "board/bar");
    }
    for (const vec2 joint : rail)
        AddKnob(object, joint, kRailEndRadius);
}

void AddPeg(SceneObject& object, vec2 place) {
    object.SetLocalPosition({place, 0});
    AddCollider(object, kBorderLayer, shape::Circle{kPegRadius});
    // Uses the collider's radius, so the peg looks as large as it is. The place is zero because
    // the object itself has been moved.
    AddKnob(object, vec2(0), kPegRadius);
}

}  // namespace

void BuildCabinet(SceneObject& root) {
    AddScenery(root.AddChild("Scenery"));
    AddModel(root.AddChild("Frame"), "board/frame");
    AddWalls(root.AddChild("Walls"));
    AddCollider(root.AddChild("Surface"), kSurfaceLayer,
                Rectangle(vec2(-kSurfaceReach), vec2(kSurfaceReach)));
}

void BuildBoard(SceneObject& root, const BoardData& board) {
    // Gates take layers 12, 13 and so on in the order of the data. A board may hold at most
    // kMostGates, 20, which brings the last one to layer 31.
    int gateLayer = kFirstGateLayer;
    for (const BoardData::Gate& gate : board.gates)
        AddGate(root.AddChild("Gate"), gate, gateLayer++);
    for (const BoardData::Bumper& bumper : board.bumpers)
        AddBumper(root.AddChild("Bumper"), bumper);
    for (const BoardData::Rail& rail : board.rails)
        AddRail(root.AddChild("Rail"), rail);
    for (const vec2 peg : board.pegs)
        AddPeg(root.AddChild("Peg"), peg);
}

}  // namespace mm
