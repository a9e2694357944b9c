/*
 * Builds the scene tree of the inventory page and hands its parts to the components that drive
 * them. BuildInventoryPage makes the lower tray with the sets and the designs, then the hero
 * panel, then the merge button inside that panel. One row is built for each entry of
 * Shared<GearSets>(), so the sets have to be there before the page is built. Click handlers are
 * bound here, while pieces, counts and stats are filled in later by the components.
 */
#include "engine/core/Enum.h"
#include "menu/cells/PageParts.h"
#include "menu/inventory/GearInInventory.h"
#include "menu/inventory/HeroInInventory.h"
#include "menu/inventory/InventoryPage.h"
#include "widgets/dots/Dot.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

// The hero takes this much of the page's height, and this share of it besides.
constexpr float kHeroHeight = 346, kHeroShare = 0.3f;
// Below the hero: the stats, and the set bonus beside the merge button.
constexpr float kHeroFoot = 236;

// Serves both the worn slots and the set rows. The slot is returned as a piece, so the caller can
// still place it: AddEquipment pins it beside the hero, and InventorySet::AfterLoad moves those of
// a set.
theme::Piece<InventoryItemSlot> AddSlot(SceneObject& parent, std::string_view prefix, GearType type) {
    auto button = theme::Touch(parent, fmt::format("{}{}", prefix, EnumName(type)), "ui/cell_empty");
    theme::Picker(button.Size(kGearCellSize), theme::GearSlotIcons()).Size(96)->SetFrame(type);
    auto& slot = button.Add<InventoryItemSlot>();
    AddGearFace(button, slot);
    slot.buttonBackground = button.OnClick(slot, &InventoryItemSlot::OnClick);
    // Nothing is loaded yet, and OnClick needs a piece. InventoryItemSlot::InternalLoad turns the
    // button on.
    button->SetInteractable(false);
    return slot;
}

// Three on each side of the hero.
void AddEquipment(SceneObject& stage, HeroInInventory& hero) {
    constexpr int kRows = kGearCount / 2;
    for (int index = 0; auto& slot : hero.heroEquipmentSlots) {
        // With kRows at 3, indices 0 to 2 go left and 3 to 5 go right, from the top down. Index 4
        // gives row 4 % 3 = 1, so its height is 1 - 1.5 / 3 = 0.5, the middle.
        const vec2 anchor{index < kRows ? 0.115f : 0.885f,
                          1 - (static_cast<float>(index % kRows) + 0.5f) / kRows};
        // The index is raised here, after the anchor was taken from it. It doubles as the gear
        // type, which keeps heroEquipmentSlots in the order of the types.
        slot = AddSlot(stage, "Worn", static_cast<GearType>(index++)).Pin(anchor);
    }
}

void AddEquipEffects(SceneObject& stage, HeroInInventory& hero) {
    hero.flashEffect = AddTintedEffect(stage, "menu/burst").Hidden();
    hero.equipGearMetalCue = AudioCue("equip_metal");
    hero.equipGearFabricCue = AudioCue("equip_fabric");

    // Gains and losses differ only in colour and travel. The opposite signs, 340 and -280, part
    // them from their common origin.
    const auto style = [](Color color, float travel) {
        return FloatingTextStyle{.color = color,
                                 .fontSize = 60,
                                 .seconds = 1.4f,
                                 .travel = {0, travel},
                                 .spread = {0, 0},
                                 .pop = 1.3f};
    };
    hero.spawnNumber = theme::Group(stage, "Numbers").At(0, 110).Add<FloatingTexts>();
    hero.upgradeDamageNumber = style(Rgb(0x8dff7a), 340);
    hero.downgradeDamageNumber = style(Rgb(0xff7a7e), -280);
}

HeroInInventory& AddHero(SceneObject& page) {
    auto panel = theme::Group(page, "Hero").Dock(at::Top, kHeroHeight);
    // The size delta comes on top of the span between the anchors. On a page 1000 high the panel
    // takes 0.3 * 1000 + 346 = 646.
    panel->SetAnchors({0.5f, 1 - kHeroShare}, {0.5f, 1}).SetSizeDelta({BasePage::kWidth, kHeroHeight});
    auto& hero = panel.Add<HeroInInventory>();

    auto stage = theme::Group(panel, "Stage").Fill({0, 0, 0, kHeroFoot});
    hero.heroGraphic = AddHeroPreview(stage).Fill({220, -10, 220, 0});
    AddEquipment(stage, hero);

    auto stats = theme::Row(panel, 44).At(at::Bottom, 10, 144);
    hero.statValues = AddStatPills(stats, 300);

    auto bonus = theme::Pill(panel, "gear/no_set", "").Size(620, 76).At(at::BottomLeft, 56, 28).FontSize(38);
    hero.textEffect = bonus;
    // The picture is found by name, so the pill has to keep a child called Icon that carries an
    // Image.
    hero.iconEffect = bonus.Node().FindChild("Icon")->Get<Image>();

    AddEquipEffects(stage, hero);
    return hero;
}

// A heading over a line of cells, which is what it gives.
SceneObject& AddShelf(SceneObject& row, Sprite icon, Ref<Label>& heading) {
    // The heading is handed back through the reference, so that the caller can set its text or
    // keep it for later.
    theme::Place(row).Size(1040, 268);
    theme::Picture(row, "ui/round_rect").Fill().Tint(theme::kPanelLight).Alpha(0.55f);
    theme::Icon(row, icon, 68).At(at::TopLeft, 18, -6);
    heading = theme::Text(row, "").At(at::TopLeft, 96, -12);
    // Pinned to the middle, so the cells count x from the centre of the row. ColumnX relies on
    // that: six columns run from about -423 to 420.
    return theme::Group(row, "Cells").Pin(at::Bottom, 0, 112);
}

// The row starts hidden and its cells unplaced. InventorySet::AfterLoad gives them their columns
// and shows the row once it holds a piece.
InventorySet& AddSet(SceneObject& list, const GearSet& set) {
    auto& row = theme::Group(list, "Set").Hidden().Add<InventorySet>();
    SceneObject& cells = AddShelf(row.Node(), set.icon, row.nameSet);
    // The place in itemSlots must equal the gear type, because GetSlot uses the type as the index.
    for (int type = 0; auto& slot : row.itemSlots)
        slot = AddSlot(cells, set.setName, static_cast<GearType>(type++));
    return row;
}

// Both views fill the same cell, and ShowViews turns one on and the other off. The button starts
// hidden, so the cell looks empty until Load is called. Unlike the cells of a set, these keep
// their column, since LoadDesign already packs the filled ones to the front.
InventoryDesignItem& AddDesignItem(SceneObject& cells, int column) {
    auto cell = theme::Group(cells, "DesignCell").Size(kGearCellSize).At(InventorySet::ColumnX(column), 0);
    auto& item = cell.Add<InventoryDesignItem>();
    item.noneView = theme::Picture(cell, "ui/cell_empty").Fill();
    theme::Icon(*item.noneView, "icons/design_random", 96).Tint(theme::kDimmed).Alpha(0.3f);
    auto button = theme::Touch(cell, "Design", "ui/cell_common").Fill().Hidden();
    item.hasDesignView = button.OnClick(item, &InventoryDesignItem::OnClick);
    item.icon = theme::Picker(button, theme::DesignIcons()).Size(116).At(0, 6);
    item.amount = theme::Text(button, "").Dock(at::Bottom, 52, {16, 10}).Align(at::Right);
    return item;
}

InventoryDesign& AddDesigns(SceneObject& list) {
    auto& row = theme::Group(list, "Designs").Add<InventoryDesign>();
    Ref<Label> heading;
    SceneObject& cells = AddShelf(row.Node(), "icons/design_random", heading);
    heading->SetText("Designs");
    for (int column = 0; auto& item : row.designItems)
        item = AddDesignItem(cells, column++);
    return row;
}

// The designs come after the sets in the same scrolling list. The worn tags are children of the
// tray and not of the list, so they are no rows of it, and they start hidden.
GearInInventory& AddOwnedGear(SceneObject& tray) {
    auto list = theme::ScrollList(tray, 16).Fill({0, 14, 0, 0}).Padding({0, 14, 0, 64});
    auto& owned = list.Add<GearInInventory>();
    for (const auto& set : Shared<GearSets>().all)
        owned.sets.push_back(AddSet(list, *set));
    owned.inventoryDesign = AddDesigns(list);
    for (auto& tag : owned.equippedObjects)
        tag = theme::Tag(tray, "Equipped", kWornTagSize).Hidden();
    return owned;
}

}  // namespace

BasePage& BuildInventoryPage(SceneObject& root) {
    auto& page = root.Add<InventoryPage>();

    auto tray = theme::Tray(root).Fill({0, kHeroHeight, 0, 0});
    // Together with the inset above, this puts the tray's top edge at the foot of the hero panel:
    // on a page 1000 high, 700 - 346 = 354 from the bottom, which is 1000 - 646. Change the share
    // or the height in both places or the halves overlap.
    tray->SetAnchorMax({1, 1 - kHeroShare});
    page.gearInInventory = AddOwnedGear(tray);
    // Shares the tray with the list; InventoryPage::SetLoading shows one or the other.
    page.loadingView = AddLoadingNote(tray);

    page.heroInfo = AddHero(root);
    auto merge = theme::Button(page.heroInfo->Node(), "Merge", "Merge", theme::Gold).Size(340, 112);
    merge.At(at::BottomRight, -36, 10)
        .OnClick(page, &InventoryPage::OnClick_Merge)
        .Caption()
        .Fill({110, 0, 14, 0});
    theme::Icon(merge, "icons/merge", 88).Pin(at::Left, 56, 2);
    AddDot(merge.Face(), DotNotificationType::MergeGear);
    return page;
}

}  // namespace mm
