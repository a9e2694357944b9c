/*
 * Sizes and places objects by the components found on a tree. LayoutPlan collects the parts into
 * two lists, children first for sizing and parents first for arranging, and runs both for the
 * width and then for the height. Fitters take the largest Measure on their object; rows, columns
 * and grids set their children through Place, reading the sizes that the sizing pass left. The
 * lists hold bare pointers, so a run makes them anew when the World's count of tree changes has
 * moved.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Shared.h"
#include "engine/scene/World.h"

namespace mm {
namespace {

struct Member {
    RectTransform& rect;
    const LayoutElement* element;

    float Share(Axis axis) const {
        if (!element) return 0;
        return axis == kHorizontal ? element->flexibleWidth : element->flexibleHeight;
    }
    // Before any share of what is left over.
    float Length(Axis axis) const {
        if (element)
            if (const auto least = axis == kHorizontal ? element->minWidth : element->minHeight)
                return *least;
        // An object with a share counts as 0, since its present size may be what the last layout
        // gave it and would otherwise be taken as needed.
        return Share(axis) > 0 ? 0 : rect.Size()[axis];
    }
};

template <class Visitor>
void ForEachMember(const SceneObject& group, Visitor visit) {
    for (const auto& child : group.Children()) {
        if (!child->IsActive()) continue;
        const auto* element = child->Find<LayoutElement>();
        if (!element || !element->ignoreLayout) visit(Member{child->Rect(), element});
    }
}

vec2 With(vec2 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

// Distances run the way one reads: from the left and from the top.
float LeadingPadding(const LayoutGroup& group, Axis axis) {
    return axis == kHorizontal ? group.padding.left : group.padding.top;
}

float Room(const LayoutGroup& group, Axis axis) {
    return (group.Rect().Size() - group.padding.Total())[axis];
}

float AlignedStart(const LayoutGroup& group, Axis axis, float length) {
    // Alignment counts up from the bottom while distances run down from the top, hence the
    // subtraction.
    const float share = axis == kHorizontal ? group.alignment.x : 1 - group.alignment.y;
    return LeadingPadding(group, axis) + (Room(group, axis) - length) * share;
}

void Place(RectTransform& rect, Axis axis, float start, float length) {
    // Turns the distance to the near edge into one to the pivot, with y pointing up: start 10,
    // length 50 and a centred pivot give 35 across or -35 down.
    const float position =
        axis == kHorizontal ? start + length * rect.Pivot().x : -start - length * (1 - rect.Pivot().y);
    const vec2 size = With(rect.Size(), axis, length);
    rect.SetAnchor(at::TopLeft).SetSizeDelta(size);
    rect.SetAnchoredPosition(With(rect.AnchoredPosition(), axis, position));
}

}  // namespace

void RebuildLayout(SceneObject& root) {
    LayoutPlan().Run(root);
}

void LayoutPlan::Run(SceneObject& root) {
    if (&root != plannedRoot || plannedAt != Shared<World>().TreeChanges()) Plan(root);
    LayOut();
    // A part changed a tree on the way: what came of it is laid out at once, from a fresh plan.
    if (plannedAt != Shared<World>().TreeChanges()) {
        // Done only once: a change made during this second pass leaves plannedAt behind, and the
        // next Run plans again.
        Plan(root);
        LayOut();
    }
}

// Sizes go up the tree, from content to container; places come down.
void LayoutPlan::LayOut() const {
    // Widths are settled for the whole tree before any height is measured, because the height of a
    // wrapped label depends on its width.
    for (const Axis axis : {kHorizontal, kVertical}) {
        for (UiComponent* part : sizing)
            part->SizeSelf(axis);
        for (UiComponent* part : arranging)
            part->Arrange(axis);
    }
}

void LayoutPlan::Plan(SceneObject& root) {
    plannedRoot = &root;
    plannedAt = Shared<World>().TreeChanges();
    sizing.clear();
    arranging.clear();
    Collect(root);
}

// Each object's parts after those of its children for sizing, before them for arranging.
void LayoutPlan::Collect(SceneObject& object) {
    ForEachUiComponent(object, [&](UiComponent& part) { arranging.push_back(&part); });
    for (const auto& child : object.Children())
        if (child->IsActive()) Collect(*child);
    ForEachUiComponent(object, [&](UiComponent& part) { sizing.push_back(&part); });
}

void ContentFitter::SizeSelf(Axis axis) {
    if (!(axis == kHorizontal ? fitWidth : fitHeight)) return;
    float length = minSize[axis];
    ForEachUiComponent(Node(),
                       [&](UiComponent& part) { length = std::max(length, part.Measure(axis).value_or(0)); });
    Rect().SetSize(With(Rect().Size(), axis, length));
}

std::optional<float> LinearLayout::Measure(Axis axis) const {
    float total = 0, longest = 0, gap = 0;
    ForEachMember(Node(), [&](const Member& member) {
        // The gap is 0 before the first member: lengths of 100 and 50 with a spacing of 10 come to
        // 160.
        total += std::exchange(gap, spacing) + member.Length(axis);
        longest = std::max(longest, member.Length(axis));
    });
    return (axis == direction ? total : longest) + padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
    float shares = 0;
    ForEachMember(Node(), [&](const Member& member) { shares += member.Share(direction); });
    const float needed = *Measure(direction) - padding.Total()[direction];
    // A room of 300 with 100 needed leaves 200, of which shares of 1 and 3 get 50 and 150. When
    // the members need more than the room, nothing is taken from them and they stick out.
    const float surplus = shares > 0 ? std::max(0.0f, Room(*this, direction) - needed) : 0;

    float start = AlignedStart(*this, direction, needed + surplus);
    ForEachMember(Node(), [&](const Member& member) {
        const float length =
            member.Length(direction) + (shares > 0 ? surplus * member.Share(direction) / shares : 0);
        Place(member.rect, direction, start, length);
        start += length + spacing;
    });
}

void LinearLayout::ArrangeAcross(Axis axis) {
    ForEachMember(Node(), [&](const Member& member) {
        const float length =
            stretchAcross || member.Share(axis) > 0 ? Room(*this, axis) : member.Length(axis);
        Place(member.rect, axis, AlignedStart(*this, axis, length), length);
    });
}

ivec2 GridLayout::CellCounts() const {
    int members = 0;
    ForEachMember(Node(), [&](const Member&) { ++members; });
    // Each cell brings one spacing, so the room is given one more: 320 with cells of 100 and a
    // spacing of 10 makes 330 / 110 = 3. The small addend keeps an exact fit from being lost to
    // rounding.
    const int fitting = ToInt((Room(*this, kHorizontal) + spacing.x) / (cellSize.x + spacing.x) + 0.001);
    const int across = columns > 0 ? columns : std::max(1, fitting);
    // Rounds up: 7 members in 3 columns take 6 / 3 + 1 = 3 rows.
    return {across, members == 0 ? 0 : (members - 1) / across + 1};
}

std::optional<float> GridLayout::Measure(Axis axis) const {
    const vec2 cells = glm::max(vec2(CellCounts()) * (cellSize + spacing) - spacing, 0.0f);
    return (cells + padding.Total())[axis];
}

void GridLayout::Arrange(Axis axis) {
    const int across = CellCounts().x;
    const float start = AlignedStart(*this, axis, *Measure(axis) - padding.Total()[axis]);
    int index = 0;
    ForEachMember(Node(), [&](const Member& member) {
        const vec2 offset = vec2(index % across, index / across) * (cellSize + spacing);
        Place(member.rect, axis, start + offset[axis], cellSize[axis]);
        ++index;
    });
}

}  // namespace mm
