/*
 * Flattens the registered canvases into one list of drawable and touchable parts, ordered from
 * back to front, which Draw reads forward and hit testing backward. Draw, HitTest, VisibleTexts
 * and ReachableControls each begin with Collect, which walks down from the shown roots with a
 * scope that narrows on the way. The list holds plain pointers into the scene, so it is good only
 * for the call that built it. Layout is a separate pass over the same canvases, which Collect does
 * not run.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/device/Devices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Selectable.h"

namespace mm {
namespace {

// Below this nothing reaches an 8-bit screen.
constexpr float kFaintestAlpha = 0.5f / 255;

bool IsShownRoot(const Ref<Canvas>& canvas) {
    return canvas && canvas->IsLive() && canvas->IsRoot();
}

// The pixels in which the graphic shows, if any.
std::optional<Box> ShownBox(const Graphic& graphic, const UiScope& scope) {
    if (graphic.color.a * graphic.tint.a * scope.alpha < kFaintestAlpha) return std::nullopt;
    const Box shown = graphic.Bounds().Intersect(scope.clip);
    return shown.IsEmpty() ? std::nullopt : std::optional(shown);
}

bool HidesTheScreen(const Graphic* graphic, const UiScope& scope) {
    if (!graphic || !graphic->opaque || graphic->color.a * graphic->tint.a * scope.alpha < 1) return false;
    // A pixel is covered when its centre is.
    const Box shown = graphic->Bounds().Intersect(scope.clip);
    // The centres of the two opposite corner pixels stand for all: (0.5, 0.5) and, at 1080 by
    // 1920, (1079.5, 1919.5).
    return shown.Contains(vec2(0.5f)) && shown.Contains(vec2(Screen().Size()) - 0.5f);
}

bool Covers(const RectTransform& rect, vec2 pixel) {
    const Box bounds = rect.WorldBox();
    if (bounds.IsEmpty() || !bounds.Contains(pixel)) return false;
    // Solved in the plane, since a UI object's z scale is often left at nothing.
    const mat4& world = rect.Node().WorldMatrix();
    const vec2 right(world[0]), up(world[1]), offset = pixel - vec2(world[3]);
    const auto cross = [](vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; };
    // Solves offset = x * right + y * up by Cramer's rule. With right (2, 0), up (0, 2) and offset
    // (6, 4) the crosses are 12, 8 and 4, which gives the local point (3, 2).
    return rect.LocalBox().Contains(vec2(cross(offset, up), cross(right, offset)) / cross(right, up));
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \n") + 1 - first);
}

// A label counts only if its nearest control is this one, so a nested control keeps its own text.
// Trimming after each join keeps blank labels from leaving stray spaces.
std::string Caption(const SceneObject& control) {
    std::string caption;
    for (const Label* label : control.FindAllInChildren<Label>())
        if (label->IsLive() && label->Node().FindInParents<Selectable>() == control.Find<Selectable>())
            caption = Trimmed(caption + ' ' + Trimmed(label->PlainText()));
    return caption;
}

}  // namespace

// A count rather than a flag, so that these may overlap: hits come back only when the last one is
// gone.
Ui::Deafness::Deafness() {
    ++Shared<Ui>().deafnessCount;
}

Ui::Deafness::~Deafness() {
    --Shared<Ui>().deafnessCount;
}

SceneObject* Ui::HitTest(vec2 pixel) {
    Collect();
    return HitTestCollected(pixel);
}

std::vector<Ui::Sighting> Ui::VisibleTexts() {
    Collect();
    std::vector<Sighting> texts;
    for (const Item& item : items) {
        const auto* label = dynamic_cast<const Label*>(item.part);
        const auto shown = label ? ShownBox(*label, item.scope) : std::nullopt;
        if (!shown) continue;
        if (std::string text = Trimmed(label->PlainText()); !text.empty())
            texts.push_back({label->Node().name, std::move(text), shown->Center()});
    }
    return texts;
}

std::vector<Ui::Sighting> Ui::ReachableControls() {
    Collect();
    std::vector<Sighting> controls;
    for (const Item& item : items) {
        const auto* control = dynamic_cast<const Selectable*>(item.part);
        if (!control || !control->IsInteractable()) continue;
        if (const auto pixel = ReachablePixel(item))
            controls.push_back({control->Node().name, Caption(control->Node()), *pixel});
    }
    return controls;
}

void Ui::Register(Canvas& canvas) {
    std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
    canvases.emplace_back(canvas);
}

void Ui::Layout() {
    // By index, so that a canvas registered during the layout, which may reallocate the list,
    // leaves no iterator dangling.
    for (size_t i = 0; i < canvases.size(); ++i) {
        if (!IsShownRoot(canvases[i])) continue;
        canvases[i]->FitToScreen();
        Guarded([&] { canvases[i]->Layout(); });
    }
}

void Ui::Draw(DrawList& list) {
    Collect();
    // Everything behind the last item that hides the screen is skipped: if items 2 and 6 both do,
    // drawing starts at 6. If none does, it starts at 0.
    size_t first = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (HidesTheScreen(items[i].part->AsGraphic(), items[i].scope)) first = i;
    for (const Item& item : std::span(items).subspan(first)) {
        const Graphic* graphic = item.part->AsGraphic();
        if (!graphic || !ShownBox(*graphic, item.scope)) continue;
        Painter painter(list, graphic->Rect(), item.scope);
        // Decorations come first, because the painter's settings act only on what is drawn after
        // them.
        ForEachUiComponent(graphic->Node(), [&](const UiComponent& part) { part.Decorate(painter); });
        Guarded([&] { graphic->Draw(painter); });
    }
}

void Ui::Collect() {
    items.clear();
    for (const Ref<Canvas>& canvas : canvases)
        if (IsShownRoot(canvas)) Collect(canvas->Node(), {});
    const auto depth = [](const Item& item) { return std::tuple(item.scope.sortingOrder, item.treeOrder); };
    // Tree order is unique to each item, so there are no ties and an unstable sort will do.
    if (!std::ranges::is_sorted(items, {}, depth)) std::ranges::sort(items, {}, depth);
}

// The scope is passed by value, so what one object narrows reaches its descendants but not its
// siblings. All of an object's components narrow it before its parts are listed, whatever their
// order. A disabled Canvas drops its whole subtree.
void Ui::Collect(const SceneObject& object, UiScope scope) {
    for (const auto& component : object.Components()) {
        const UiComponent* part = component->AsUiComponent();
        if (!part) continue;
        if (part->IsEnabled())
            part->Narrow(scope);
        else if (typeid(*part) == typeid(Canvas))
            return;
    }
    ForEachUiComponent(object, [&](UiComponent& part) {
        if (part.AsGraphic() || part.TakesPointer()) items.push_back({&part, scope, items.size()});
    });
    for (const auto& child : object.Children())
        if (child->IsActive()) Collect(*child, scope);
}

SceneObject* Ui::HitTestCollected(vec2 pixel) const {
    if (deafnessCount > 0) return nullptr;
    // From the back of the list, since the last item drawn lies on top.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->scope.takesPointer && item->part->TakesPointer() && item->scope.clip.Contains(pixel) &&
            Covers(item->part->Rect(), pixel))
            return &item->part->Node();
    return nullptr;
}

// Tries up to 25 points, the middle first, and returns the first whose hit would be answered by
// this control, be it on the control or on a child. For a shown width of 80 from 100, x is tried
// at 140, 120, 160, 104 and 176. A control covered at all of them counts as out of reach.
std::optional<vec2> Ui::ReachablePixel(const Item& control) const {
    static constexpr float kSamples[]{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Box shown = control.part->Rect().WorldBox().Intersect(control.scope.clip);
    if (shown.IsEmpty()) return std::nullopt;
    for (const float x : kSamples)
        for (const float y : kSamples) {
            const vec2 pixel = glm::round(shown.min + shown.Size() * vec2(x, y));
            if (PointerRouter::Receiver(HitTestCollected(pixel)) == &control.part->Node()) return pixel;
        }
    return std::nullopt;
}

}  // namespace mm
