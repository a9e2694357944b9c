/*
 * Implements the building blocks from which screens are laid out. A function adds a child to the
 * parent, sets up its component and returns a Piece, which may name up to three things: the
 * component, its own object, and the object that further children go into. Larger blocks are made
 * of smaller ones: a popup is a backdrop, a panel and a ribbon, and a ribbon is a picture with a
 * text. Siblings are made from back to front, so the order of calls is also the order of drawing.
 */
#include "widgets/theme/Theme.h"

namespace mm::theme {
namespace {

constexpr float kOutlineWidth = 0.105f;
constexpr float kOutlineDrop = 0.06f;
// The share of its size down to which a text shrinks.
constexpr float kLeastShrink = 0.55f;
// Further than any screen's edge can be.
constexpr float kBeyondScreen = 5000;

// An axis passed as false keeps the size that anchors or the caller give it.
void FitContent(SceneObject& object, bool width, bool height) {
    auto& fitter = object.Add<ContentFitter>();
    fitter.fitWidth = width;
    fitter.fitHeight = height;
}

LinearLayout& AddLine(SceneObject& object, Axis direction, float spacing) {
    auto& layout = object.Add<LinearLayout>(direction);
    layout.spacing = spacing;
    return layout;
}

GridLayout& AddGrid(SceneObject& object, int columns, vec2 cellSize, vec2 spacing) {
    auto& grid = object.Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.alignment = at::Top;
    return grid;
}

Piece<Image> Capsule(SceneObject& parent, Sprite sprite) {
    auto capsule = Picture(parent, sprite);
    capsule->borderFollowsHeight = true;
    return capsule;
}

// Keeps its object over the whole of the screen, whatever the safe area and the banner take from its parent.
class ScreenCover final : public UiComponent {
public:
    // Climbs from the nearest canvas to the root one, since a nested canvas may be smaller than
    // the screen. Size and position are both set in the vertical pass, so the horizontal one has
    // nothing to do.
    void Arrange(Axis axis) override {
        const auto* canvas = Node().FindInParents<Canvas>();
        while (canvas && !canvas->IsRoot())
            canvas = canvas->Node().Parent()->FindInParents<Canvas>();
        if (!canvas || axis != kVertical) return;
        Rect().SetSize(canvas->Rect().Size());
        // The root canvas's position, turned into the parent's own space, because the local
        // position is measured there. It is written only when it differs, so a cover that is
        // already in place is not moved again.
        const vec3 center = Node().Parent()->InverseTransformPoint(canvas->Node().Position());
        if (center != Node().LocalPosition()) Node().SetLocalPosition(center);
    }
};

}  // namespace

void detail::SetUpImage(Image& image, Sprite sprite) {
    image.sprite = sprite;
    image.preserveAspect = true;
    image.Rect().SetSizeDelta(sprite.Size());
}

// The canvas sits on `root`, but the piece passes the safe view on as the place for children.
Piece<Canvas> ScreenCanvas(SceneObject& root, int sortingOrder) {
    root.Add<CanvasScaler>();
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    return {canvas, root, Group(root, "SafeView").Fill()};
}

Piece<RectTransform> Group(SceneObject& parent, std::string name) {
    return Place(parent.AddChild(std::move(name)));
}

Piece<RectTransform> Place(SceneObject& object) {
    return object.Rect();
}

Piece<LinearLayout> Row(SceneObject& parent, float spacing) {
    SceneObject& row = Group(parent, "Row");
    FitContent(row, true, true);
    return AddLine(row, kHorizontal, spacing);
}

Piece<LinearLayout> Column(SceneObject& parent, float spacing) {
    SceneObject& column = Group(parent, "Column");
    FitContent(column, true, true);
    return AddLine(column, kVertical, spacing);
}

// The width follows the content only when the number of columns is given; with 0 columns the
// caller has to set it.
Piece<GridLayout> Grid(SceneObject& parent, int columns, vec2 cellSize, vec2 spacing) {
    SceneObject& grid = Group(parent, "Grid");
    FitContent(grid, columns > 0, true);
    return AddGrid(grid, columns, cellSize, spacing);
}

// The layout and the fitter go on the content, not on the view. The fitter works along the scroll
// axis only: a vertical list grows in height and keeps the width it gets from being docked.
Piece<ScrollView> ScrollList(SceneObject& parent, float spacing, Axis axis) {
    auto area = ScrollArea(parent, axis);
    AddLine(area, axis, spacing);
    FitContent(area, axis == kHorizontal, axis == kVertical);
    return area;
}

Piece<ScrollView> ScrollGrid(SceneObject& parent, int columns, vec2 cellSize, vec2 spacing) {
    auto area = ScrollArea(parent);
    AddGrid(area, columns, cellSize, spacing);
    FitContent(area, false, true);
    return area;
}

Piece<ScrollView> ScrollArea(SceneObject& parent, Axis axis) {
    auto& view = Group(parent, "Scroll").Fill().Add<ScrollView>();
    view.axis = axis;
    // Starts with a length of 0, which a fitter or the caller then replaces.
    view.content = Group(view.Node(), "Content").Dock(axis == kVertical ? at::Top : at::Left, 0);
    return {view, view.Node(), view.content->Node()};
}

Piece<Image> Panel(SceneObject& parent, Sprite sprite) {
    return Picture(parent, sprite).Named("Panel").Blocking();
}

Piece<RectTransform> Tray(SceneObject& parent) {
    auto tray = Group(parent, "Tray");
    // A negative inset pushes the edge outwards, here only the bottom one.
    Solid(tray, Rgb(0x252c63)).Fill({0, 0, 0, -kBeyondScreen});
    Pattern(tray, "ui/pattern_dots").Alpha(0.6f);
    Solid(tray, kPanelLight).Dock(at::Top, 14);
    Solid(tray, kInk).Dock(at::Top, 6);
    return tray;
}

Piece<Image> Solid(SceneObject& parent, Color color) {
    return Picture(parent, {}).Named("Solid").Tint(color);
}

Piece<Image> Pattern(SceneObject& parent, Sprite tile) {
    auto pattern = Picture(parent, tile).Named("Pattern").Fill();
    pattern->tiled = true;
    return pattern;
}

Piece<Image> Backdrop(SceneObject& parent, Color color) {
    return Solid(parent, color).Named("Backdrop").Fill(-kBeyondScreen).Floating().Blocking();
}

// Counts as opaque only if both ends of the gradient have full alpha; one end at 0.8 is enough to
// make it false.
Piece<Image> Background(SceneObject& parent, Color top, Color bottom, Sprite tile) {
    auto background = Solid(parent, kWhite).Named("Background").Shade(top, bottom).Floating().Blocking();
    background.Add<ScreenCover>();
    background->opaque = top.a == 1 && bottom.a == 1;
    if (tile) Pattern(background, tile);
    return background;
}

Piece<Glow> Halo(SceneObject& parent, Color color) {
    // How far inside the sprite's edge its bright line runs.
    constexpr float kLineInset = 28;
    auto& glow = Group(parent, "Halo").Fill().Floating().Add<Glow>();
    glow.halo = "ui/glow_frame";
    glow.spread = kLineInset;
    glow.color = color;
    return glow;
}

// The picture starts with an empty sprite, so the source and its frame 0 have to be set before
// SetNativeSize can take the size of a sprite from them.
Piece<ExPickerImage> Picker(SceneObject& parent, SharedPickerSource source) {
    auto picker = Picture<ExPickerImage>(parent, {});
    picker->source = std::move(source);
    picker->SetFrame(0);
    picker->SetNativeSize();
    return picker;
}

// Takes its size from `on`; `off` is shown in the same rectangle.
Piece<ExToggleImage> Toggle(SceneObject& parent, Sprite on, Sprite off) {
    auto toggle = Picture<ExToggleImage>(parent, on);
    toggle->activeSprite = on;
    toggle->inactiveSprite = off;
    return toggle;
}

// The smallest font size follows the style: kBody, at 42, may shrink to 23.1. A caller that needs
// other inline icons than the prices has to set them on the label afterwards.
Piece<Label> Text(SceneObject& parent, std::string_view text, TextStyle style) {
    auto& label = Group(parent, "Text").Add<Label>();
    label.fontSize = style.size;
    label.minFontSize = style.size * kLeastShrink;
    label.color = style.color;
    label.outlineColor = kInk;
    label.outlineWidth = style.outlined ? kOutlineWidth : 0;
    label.outlineDrop = style.outlined ? kOutlineDrop : 0;
    label.SetInlineSprites(InlineSprites(InlineIcons::Prices));
    label.SetText(text);
    FitContent(label.Node(), true, true);
    return label;
}

Piece<Label> Pill(SceneObject& parent, Sprite icon, std::string_view text) {
    auto pill = Capsule(parent, "ui/pill").Named("Pill").Size(240, 68);
    // With an icon the words start 68 units in, clear of it; without one, 20, the same as on the
    // right.
    auto label = Text(pill, text).Fill({icon ? 68.0f : 20.0f, 0, 20, 0});
    if (icon) Icon(pill, icon, 88).Named("Icon").Pin(at::Left, 24, 0);
    return {*label, pill, pill};
}

Piece<Label> Tag(SceneObject& parent, std::string_view text, vec2 size, ButtonStyle style) {
    // The plate's rim and lip, and its words, shrink with it from this height down.
    constexpr float kFullHeight = 100;
    // A tag 50 high gets a scale of 0.5: words of size 27 and insets of 8, 2, 8 and 9. One 140
    // high stays at 1, so a tall plate gets no larger words.
    const float scale = std::min(size.y / kFullHeight, 1.0f);
    auto plate = Picture(parent, FaceOf(style)).Named("Tag").Size(size.x, size.y);
    plate->spriteScale = scale;
    auto label =
        Text(plate, text, {kHeading.size * scale}).Fill({16 * scale, 4 * scale, 16 * scale, 18 * scale});
    return {*label, plate, plate};
}

Piece<Label> Ribbon(SceneObject& parent, std::string_view text, Sprite sprite) {
    auto ribbon = Picture(parent, sprite).Named("Ribbon").Width(760);
    // Fill has to come before the anchor is raised, which then keeps the words out of the lowest
    // 26 percent of the ribbon.
    auto label = Text(ribbon, text, {64}).Fill({110, 0});
    // The band, which is the upper part of the picture.
    label->Rect().SetAnchorMin({0, 0.26f});
    return {*label, ribbon, ribbon};
}

// The fill lies inside a track that is 6 units smaller on each side than the back, so even a full
// bar leaves the rim visible. The slider gets its fill before its value, so that the bar starts
// out empty.
Piece<Slider> Bar(SceneObject& parent, Color color) {
    constexpr float kRim = 6;
    auto back = Capsule(parent, "ui/bar_back").Named("Bar").Width(400);
    auto& slider = back.Add<Slider>();
    slider.fillRect =
        Capsule(Group(back, "Track").Fill(kRim), "ui/bar_fill").Named("Fill").Tint(color).Fill();
    slider.SetValue(0);
    return slider;
}

// Each call adds another button to the panel, so use either this or OnClose, once per popup.
Piece<ExButton> PopupPiece::CloseButton() const {
    return IconButton(Node(), "Close", "icons/close", Danger).Floating().Pin(at::TopRight, -24, -20);
}

// Starts from a height of 0 and lets the fitter set it from the column. The padding at the top is
// 120 + 24 = 144, which keeps the first child below the ribbon.
PopupPiece Popup(SceneObject& parent, std::string_view title) {
    PopupPiece popup = Popup(parent, title, {kPopupWidth, 0});
    AddLine(popup, kVertical, 32).padding = {48, kPopupHead + kGap, 48, 64};
    FitContent(popup, false, true);
    return popup;
}

// The backdrop is made before the panel, so it lies behind it. The ribbon is 200 narrower than the
// panel but at most 760: a panel of 920 gets 720, one of 1000 gets 760.
PopupPiece Popup(SceneObject& parent, std::string_view title, vec2 size) {
    auto backdrop = Backdrop(parent);
    auto panel = Panel(parent).Named("Popup").Size(size.x, size.y);
    auto ribbon = Ribbon(panel, title).Width(std::min(size.x - 200, 760.0f)).Floating().Pin(at::Top, 0, -22);
    return {panel, ribbon, backdrop};
}

}  // namespace mm::theme
