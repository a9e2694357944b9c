#include "minigame/board/BoardLayout.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "minigame/board/EffectBlocks.h"
#include "minigame/board/Field.h"

namespace mm {
namespace {

using namespace field;

// So thick that no press of balls pushes one through.
constexpr float kWallThickness = 3;
// Beyond the edges of any screen.
constexpr float kSurfaceReach = 30;
// A gate's trigger is a thin band across its middle, short of its ends by this: a ball that only grazes the
// gate, or one in the next lane, does not set it off.
constexpr float kTriggerInset = 0.15f;
constexpr float kTriggerHeight = 0.3f;
constexpr vec2 kKickTilt{0, 22};

shape::Polygon Rectangle(vec2 low, vec2 high) {
    return {{{low.x, low.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}, {low.x, high.y, 0}}};
}

Collider& AddCollider(SceneObject& object, int layer, Collider::Shape shape) {
    object.SetLayer(layer);
    return object.Add<Collider>(std::move(shape));
}

void AddWalls(SceneObject& walls) {
    const float inner = kArea.max.x;
    const float outer = inner + kWallThickness;
    AddCollider(walls, kBorderLayer, Rectangle({-outer, kCeiling}, {outer, kCeiling + kWallThickness}));
    for (const float side : {-1.0f, 1.0f}) {
        AddCollider(walls, kBorderLayer, Rectangle({side * inner, kChuteEnd}, {side * outer, kCeiling + 1}));
        AddCollider(walls, kBorderLayer,
                    shape::Polygon{{{side * outer, kArea.min.y, 0},
                                    {side * inner, kArea.min.y, 0},
                                    {side * kFunnelMouth.x, kFunnelMouth.y, 0},
                                    {side * kFunnelMouth.x, kChuteEnd, 0},
                                    {side * outer, kChuteEnd, 0}}});
    }
}

template <class Effect>
Effect& AddBlock(SceneObject& object, const BoardData::Block& block, int layer) {
    object.SetLocalPosition({block.at, 0});
    const vec2 reach{block.width / 2 - kTriggerInset, kTriggerHeight / 2};
    AddCollider(object, layer, Rectangle(-reach, reach)).isTrigger = true;
    if (block.slide) {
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
}

void AddBumper(SceneObject& object, const BoardData::Bumper& bumper) {
    auto& block = AddBlock<BounceEffectBlock>(object, bumper, kBumperLayer);
    block.forceLength = bumper.kick / Time::kFixedDelta;
    block.forceDirection = kKickTilt;
}

void AddRail(SceneObject& object, const BoardData::Rail& rail) {
    for (size_t end = 1; end < rail.size(); ++end)
        AddCollider(object, kBorderLayer, shape::Capsule{{rail[end - 1], 0}, {rail[end], 0}, kRailRadius});
}

void AddPeg(SceneObject& object, vec2 place) {
    object.SetLocalPosition({place, 0});
    AddCollider(object, kBorderLayer, shape::Circle{kPegRadius});
}

}  // namespace

void BuildCabinet(SceneObject& root) {
    AddWalls(root.AddChild("Walls"));
    AddCollider(root.AddChild("Surface"), kSurfaceLayer, Rectangle(vec2(-kSurfaceReach), vec2(kSurfaceReach)));
}

void BuildBoard(SceneObject& root, const BoardData& board) {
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
