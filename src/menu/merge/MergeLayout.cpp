/*
 * Builds the merge screen's object tree and connects its parts. BuildMergeGear lays down the wall,
 * then the grid, the machine, the filter bar and the button row; siblings made later lie over
 * earlier ones, so the order of calls is also the drawing order. The machine is the hub: it is
 * given the view, the filter bar, the buttons and its sockets, and the cell factory hands it to
 * each cell. Heights are measured downwards from the top, hence the negative numbers.
 */
#include "engine/core/Enum.h"
#include "menu/merge/MergeGearMachine.h"
#include "menu/merge/MergeToolbar.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioCue.h"
#include "toolkit/layout/ExAnimatedGridLayout.h"
#include "widgets/dots/Dot.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

// art/clips/menu/merge.json moves the objects Body, Input0 to Input2, Result, Signs, Charge and Burst.
namespace mm {
namespace {

constexpr float kResultSize = 238;
// The distance between the centres of neighbouring inputs, which puts them at -260, 0 and 260 and
// the plus signs halfway, at -130 and 130.
constexpr float kInputPitch = 260;
// Down from the top of the safe view.
constexpr float kResultY = -390, kInputY = -748, kBarY = -930, kTrayTop = 1010;

// Fills an empty cell object for the grid. All that is seen hangs under the touch area, which
// covers the whole cell.
MergeGearItemSlot& BuildCell(SceneObject& root, MergeGearMachine& machine) {
    auto& cell = root.Add<MergeGearItemSlot>();
    auto button = theme::Touch(root, root.name).Fill().OnClick(cell, &MergeGearItemSlot::OnClick);
    cell.machine = machine;
    cell.picture = button.Add<GearItem>();
    AddGearFace(button, *cell.picture);
    // Made after the gear's face so that it lies over it and dims it, and before the dot, which
    // therefore stays bright. It stays hidden until a piece is picked.
    cell.shield = theme::Picture(button, "ui/cell_empty").Fill().Alpha(0.72f).Hidden();
    cell.notificationMerge = AddDotGraphic(button, 44);
    return cell;
}

// Makes one place of the machine, for an input or for the result. The picture starts hidden, so
// the place looks empty until the machine fills it.
MergeGearMachineSlot& AddSocket(SceneObject& parent, std::string name, float size, vec2 position) {
    auto socket = theme::Group(parent, std::move(name)).Size(size).At(position.x, position.y);
    auto& slot = socket.Add<MergeGearMachineSlot>();
    auto picture = AddGearItem(socket, size).Hidden();
    slot.graphic = picture;
    slot.glowFilter = theme::Halo(picture, kWhite);
    // Sends the halo to the back of its siblings, so that it glows from behind the picture.
    slot.glowFilter->Node().SetSiblingIndex(0);
    return slot;
}

// The signs share one group with a single fader, so they can fade together while the machine still
// shows or hides each by itself.
void AddSigns(SceneObject& parent, MergeGearMachine& machine) {
    auto signs = theme::Group(parent, "Signs");
    signs.Fader();
    machine.plus1Graphic = theme::Icon(signs, "icons/plus", 72).At(-kInputPitch / 2, kInputY).Hidden();
    machine.plus2Graphic = theme::Icon(signs, "icons/plus", 72).At(kInputPitch / 2, kInputY).Hidden();
    // The position, -390 - 190 = -580, lies between the result and the inputs. It belongs to a
    // wrapping group, and the icon itself is given none.
    machine.arrowGraphic =
        theme::Icon(theme::Group(signs).At(0, kResultY - 190), "icons/arrow_up", 104).Hidden();
}

// Builds the machine from back to front: body, input panel, empty places, signs, effects, and last
// the sockets, so that the gear is drawn over the effects. The clip refers to these objects by
// name, so a renamed object must be renamed in the clip too.
MergeGearMachine& AddMachine(SceneObject& parent) {
    auto root = theme::Group(parent, "Machine").Pin(at::Top);
    auto& machine = root.Add<MergeGearMachine>();
    theme::Picture(theme::Group(root, "Body").At(0, kResultY), "pictures/merge_machine").Scale(1.3f);

    // The width is 2 * 260 + 230 = 750, which reaches 115 past the centre of each outer input.
    theme::Picture(root, "ui/panel").Size(2 * kInputPitch + 230, 214).At(0, kInputY - 4);
    // These stay in place behind the sockets, so an input without gear still shows its frame.
    for (const float x : {-kInputPitch, 0.0f, kInputPitch})
        theme::Picture(root, "ui/cell_empty").Size(kGearCellSize).At(x, kInputY);
    AddSigns(root, machine);

    machine.colorFrames = AddTintedEffect(root, "menu/charge").Named("Charge").At(0, kResultY).Hidden();
    auto glow = theme::Group(root, "Glow").At(0, kResultY);
    // The machine gets the group and not the burst, so a scale set on the group multiplies the
    // burst's own scale of 2.
    machine.glowParticleSize = glow;
    machine.colorNextFrames = AddTintedEffect(glow, "menu/burst").Named("Burst").Scale(2).Hidden();

    // The position is worked out before the name advances the index: index 0 gives Input0 at -260,
    // 1 gives Input1 at 0, and 2 gives Input2 at 260.
    for (int index = 0; auto& slot : machine.slots) {
        const vec2 position{static_cast<float>(index - 1) * kInputPitch, kInputY};
        slot = AddSocket(root, fmt::format("Input{}", index++), kGearCellSize, position);
    }
    machine.mergeSlot = AddSocket(root, "Result", kResultSize, {0, kResultY});

    machine.mergeAnimation = root.Add<ClipPlayer>("menu/merge");
    // The event names here and below must match those that the clip raises. The second one tells
    // the machine that the merge has played out.
    machine.mergeAnimation->On("Sound").Subscribe(machine, [] { AudioCue("merge").PlayAudioCue(); });
    machine.mergeAnimation->On("AnimationMergeCompleted")
        .Subscribe(machine, &MergeGearMachine::AnimationMergeCompleted);
    return machine;
}

// The row sits at the same height as the filter bar, so the two would overlap. Both buttons start
// hidden, which leaves the place to the filter at first.
void AddButtons(SceneObject& parent, MergeGearMachine& machine) {
    auto buttons = theme::Row(parent, 32).Pin(at::Top, 0, kBarY);
    machine.cancelButton = theme::Button(buttons, "Cancel", "Cancel", theme::Plain)
                               .Size(320, 124)
                               .Hidden()
                               .OnClick(machine, &MergeGearMachine::OnClickCloseMergeGear);
    machine.fuseButton = theme::Button(buttons, "Fuse", "Fuse", theme::Gold)
                             .Size(400, 124)
                             .Hidden()
                             .OnClick(machine, &MergeGearMachine::OnClickFuse);
}

SceneObject& AddFilter(SceneObject& parent, MergeGearView& view) {
    // Seven places, for "All" and the six icons, run from -432 to 432. The bar is 7 * 144 + 16 =
    // 1024 wide, which leaves 8 at either end.
    constexpr float kPitch = 144, kHeight = 116, kFirstX = -3 * kPitch;
    auto bar =
        theme::Panel(parent, "ui/panel_inset").Size(7 * kPitch + 16, kHeight + 8).Pin(at::Top, 0, kBarY);
    auto& filter = bar.Add<MergeToolbar>();
    filter.mergeGearView = view;
    filter.normalColor = Rgb(0xb9c3f2, 0.9f);
    // Made before the tabs, so that the highlight lies beneath their icons.
    filter.slider = theme::Picture(bar, "ui/button_gold").Size(kPitch, kHeight).At(kFirstX, 0);

    // Keeps its own x between calls, starting one pitch too far left and stepping before use: the
    // first tab lands at -432, the next at -288. The order of calls thus sets the order of tabs.
    // The click handler copies the type, because the parameter is gone by the time of a click.
    auto addTab = [&, x = kFirstX - kPitch](std::string_view name, std::optional<GearType> type) mutable {
        return theme::Touch(bar, fmt::format("Filter{}", name))
            .Size(kPitch, kHeight)
            .At(x += kPitch, 0)
            .OnClick(filter, [&filter, type] { filter.OnClick(type); });
    };
    filter.graphics[0] = theme::Text(addTab("All", std::nullopt), "All", {48}).At(0, 6);
    // Indexed by the value of GearType, so the order must follow that enum. Value 2 takes the
    // third icon and goes to graphics[3], since graphics[0] belongs to "All"; MergeToolbar finds
    // its graphics by the same rule.
    const std::array<Sprite, kGearCount> icons{"gear/knight_weapon", "gear/knight_ring",
                                               "gear/knight_gloves", "gear/knight_helmet",
                                               "gear/knight_armor",  "gear/knight_boots"};
    ForEachEnumerator<GearType>([&](GearType type, std::string_view name) {
        const auto index = static_cast<size_t>(type);
        filter.graphics.at(1 + index) =
            theme::Icon(addTab(name, type), icons.at(index), 90).At(0, 5).Tint(filter.normalColor);
    });
    return bar;
}

void AddGrid(SceneObject& parent, MergeGearView& view) {
    constexpr float kHintHeight = 76;
    // Whole rows, of six or of eight.
    constexpr int kEmptyPlaces = 48;
    auto tray = theme::Tray(parent).Fill({0, kTrayTop, 0, 0});
    theme::Text(tray, "Three alike fuse into one of a higher rarity", theme::kNote)
        .Dock(at::Bottom, kHintHeight);
    auto area = theme::ScrollArea(tray).Fill({0, 14, 0, kHintHeight});
    auto& grid = area->content->Node().Add<ExAnimatedGridLayout>();
    // Size, spacing and padding are set before the empty places are made, because those copy them
    // to line up with the real cells.
    grid.cellSize = vec2(kGearCellSize);
    grid.spacing = vec2(14);
    grid.padding = {theme::kGap, 20, theme::kGap, 20};
    // Empty places behind the first rows keep a small collection from looking lost.
    auto places = theme::Grid(area, 0, grid.cellSize, grid.spacing).Dock(at::Top, 0).Padding(grid.padding);
    for (int place = 0; place < kEmptyPlaces; ++place)
        theme::Picture(places, "ui/cell_empty").Alpha(0.45f);
    view.scrollView = area;
    view.gridLayout = grid;
    view.emptyView = theme::Pill(tray, {}, "No gear to merge here yet.").Size(640, 96).Hidden();
}

}  // namespace

void BuildMergeGear(SceneObject& root) {
    // The wall reaches up past any notch. It slides with the safe view, as a Background would not.
    constexpr float kOverhang = 400;
    auto view = theme::View<MergeGearView, MergeGearViewElement>(root);
    theme::Backdrop(view, kClear);
    // The wall is 1010 + 400 high and starts 400 above the top, so its lower edge meets the tray
    // at 1010.
    auto wall = theme::Solid(view, kWhite).Dock(at::Top, kTrayTop + kOverhang, {0, -kOverhang, 0, 0});
    theme::Pattern(wall.Shade(Rgb(0xb06cf5), Rgb(0x5b3fb0)), "ui/pattern_gear");
    theme::Rays(view, 1000, theme::kCream).Alpha(0.4f).Pin(at::Top, 0, kResultY);

    AddGrid(view, *view);
    MergeGearMachine& machine = AddMachine(view);
    machine.view = *view;
    machine.toolbar = AddFilter(view, *view);
    AddButtons(view, machine);
    // What flies passes over the bars.
    machine.Node().SetAsLastSibling();
    // The view calls this to fill a cell. The lambda refers to the machine, a component under the
    // same view, so every cell reports to that one machine.
    view->itemSlotPrefab = [&machine](SceneObject& cell) -> MergeGearItemSlot& {
        return BuildCell(cell, machine);
    };

    // The ribbon and the close button come after the machine was made the last sibling, so they
    // lie above it.
    theme::Ribbon(view, "Merge", "ui/ribbon_gold").Width(560).At(at::Top, 0, -12);
    theme::IconButton(view, "Close", "icons/close", theme::Danger)
        .At(at::TopRight, -theme::kGap, -20)
        .OnClick(*view, &MergeGearView::ReleaseCanvas);
}

}  // namespace mm
