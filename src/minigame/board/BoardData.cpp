/*
 * Checks that a board read from JSON can be played: blocks stay in the field, and rails and pegs
 * leave a ball room to pass. Rails are cut into stretches and pegs become stretches of no length,
 * so one distance test serves for both. An Obstacle keeps its JSON entry, so that a failed rule
 * points at the rail or peg that breaks it.
 */
#include "minigame/board/BoardData.h"

#include "minigame/board/Field.h"

namespace mm {
namespace {

// The messages of the checks below spell out 9 and 25, so they must change with these two.
constexpr int kLargestValue = 9;
constexpr float kStrongestKick = 25;
// The least fall of a rail for each unit across.
constexpr float kLeastSlope = 0.3f;
constexpr float kLeastGap = 3.5f * field::kBallRadius;

// A peg, or one stretch of a rail.
struct Obstacle {
    vec2 top;
    vec2 bottom;
    float radius;
    // The stretches of one rail share this.
    size_t piece;
    Json place;

    float DistanceTo(vec2 point) const {
        const vec2 line = bottom - top;
        // A peg's line has no length, and dividing by it would give 0 / 0.
        const float along = top == bottom ? 0 : Clamp01(glm::dot(point - top, line) / glm::dot(line, line));
        return glm::distance(point, top + line * along);
    }
    bool Divides(const Obstacle& other) const { return Side(other.top) * Side(other.bottom) < 0; }
    float Side(vec2 point) const {
        // The sign tells on which side of the line the point lies. For a line from (0, 2) to (0,
        // 0), the point (1, 1) gives 2 and (-1, 1) gives -2. A peg gives 0, so it divides nothing.
        return (bottom.x - top.x) * (point.y - top.y) - (bottom.y - top.y) * (point.x - top.x);
    }
};

float Gap(const Obstacle& a, const Obstacle& b) {
    // Stretches that cross may have all their ends far apart, so the distances below would miss
    // them. Where they do not cross, the nearest points include an end of one.
    if (a.Divides(b) && b.Divides(a)) return 0;
    return std::min(
               {a.DistanceTo(b.top), a.DistanceTo(b.bottom), b.DistanceTo(a.top), b.DistanceTo(a.bottom)}) -
           a.radius - b.radius;
}

std::vector<Obstacle> ObstaclesOf(const BoardData& board, const Json& json) {
    std::vector<Obstacle> obstacles;
    for (size_t i = 0; i < board.rails.size(); ++i) {
        const BoardData::Rail& rail = board.rails[i];
        const Json place = json["rails"].Items()[i];
        place.Require(rail.size() >= 2, "needs two points or more");
        for (size_t end = 1; end < rail.size(); ++end)
            obstacles.push_back({rail[end - 1], rail[end], field::kRailRadius, i, place});
    }
    for (size_t i = 0; i < board.pegs.size(); ++i)
        obstacles.push_back({board.pegs[i], board.pegs[i], field::kPegRadius, board.rails.size() + i,
                             json["pegs"].Items()[i]});
    return obstacles;
}

void CheckAlone(const Obstacle& obstacle) {
    const auto& [top, bottom, radius, piece, place] = obstacle;
    const auto clearsWalls = [&](vec2 end) {
        return field::kArea.max.x - std::abs(end.x) - radius >= kLeastGap;
    };
    place.Require(field::kArea.Contains(top) && field::kArea.Contains(bottom), "must lie in the field");
    // A stretch 2 across must fall by at least 0.6, so a rail's points must be listed from top to
    // bottom.
    place.Require(top.y - bottom.y >= kLeastSlope * std::abs(top.x - bottom.x), "must run steeply downhill");
    // Only a top end may touch the wall, and then it must lie on it exactly; a lower end there
    // would close the way down.
    place.Require(clearsWalls(bottom) && (clearsWalls(top) || std::abs(top.x) == field::kArea.max.x),
                  "leaves no room for a ball beside the wall");
}

}  // namespace

void BoardData::Block::Check(const Json& json) const {
    const auto fitsAt = [&](float x) {
        // The small slack forgives rounding in a block that sits flush with the wall.
        return field::kArea.Contains({std::abs(x) + width / 2 - 1e-3f, at.y});
    };
    json["width"].Require(width >= 1, "must be 1 or more");
    json["at"].Require(fitsAt(at.x), "must keep the block in the field");
    if (!slide) return;
    json["slide"].Require(slide->speed != 0, "needs a speed");
    // This also rules out a range given backwards.
    json["slide"].Require(slide->between.x <= at.x && at.x <= slide->between.y,
                          "must pass the block's place");
    json["slide"].Require(fitsAt(slide->between.x) && fitsAt(slide->between.y),
                          "must keep the block in the field");
}

void BoardData::Gate::Check(const Json& json) const {
    Block::Check(json);
    json["value"].Require(1 <= value[0] && value[0] <= value[1] && value[1] <= kLargestValue,
                          "must be a range within 1 to 9");
}

void BoardData::Bumper::Check(const Json& json) const {
    Block::Check(json);
    json["kick"].Require(kick > 0 && kick <= kStrongestKick, "must be above 0 and 25 at most");
}

void BoardData::Check(const Json& json) const {
    json["gates"].Require(!gates.empty() && gates.size() <= field::kMostGates, "must have 1 to 20 entries");
    const std::vector<Obstacle> obstacles = ObstaclesOf(*this, json);
    for (auto one = obstacles.begin(); one != obstacles.end(); ++one) {
        CheckAlone(*one);
        // Each pair is compared once. Stretches of one rail are exempt, since they meet at their
        // joints.
        for (auto other = obstacles.begin(); other != one; ++other)
            one->place.Require(one->piece == other->piece || Gap(*one, *other) >= kLeastGap,
                               "leaves no room for a ball beside another rail or peg");
    }
}

}  // namespace mm
