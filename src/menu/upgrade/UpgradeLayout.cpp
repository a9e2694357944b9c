/*
 * Builds the upgrade page's scene and connects its parts to the components that drive them.
 * BuildUpgradePage creates the scroll list and the stats panel at once, but hands over BuildRow
 * and BuildFlyingLabel as prefabs, which UpgradePage instantiates when it needs them. The texts
 * left empty here are filled by UpgradePage and by the rows' own update. Cells, looks and stat
 * boxes share one index, the order of kUpgradeStats.
 */
#include "menu/upgrade/UpgradePage.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

struct StatLook {
    const char* control;
    const char* title;

    // The background of the cell once its upgrade is bought.
    const char* collectedCell;
};

// As kUpgradeStats.
constexpr std::array<StatLook, kUpgradeStats.size()> kLooks{{
    {"UpgradeHP", "HP", "ui/cell_divine"},
    {"UpgradeAttack", "Attack", "ui/cell_legendary"},
    {"UpgradeDefence", "Defense", "ui/cell_rare"},
}};

constexpr float kLadderWidth = 1040;
// Also the length of a row's rail, from which BuildRow derives the range of the fill.
constexpr float kRowHeight = 400;
// From the ladder's left edge.
constexpr float kRailX = 88;
constexpr vec2 kCellSize{256, 330};
constexpr float kStatsHeight = 170;

UpgradeAttributesGUI& AddCell(SceneObject& parent, size_t stat) {
    const StatLook& look = kLooks[stat];
    auto root = theme::Group(parent, look.title).Size(kCellSize.x, kCellSize.y);
    auto& cell = root.Add<UpgradeAttributesGUI>();
    // Created before the background so that it is drawn behind it and shows only around the edge.
    cell.background2Image = theme::Halo(root, theme::kGold);
    cell.backgroundImage = theme::Picture(root, "ui/cell_empty").Fill();
    // In the order of UpgradeAttributesGUI::Look: active, collected, inactive. Show picks the
    // sprite by that value.
    cell.backgroundSprites = {"ui/panel_cream", look.collectedCell, "ui/cell_empty"};

    cell.background1Image = theme::Icon(root, "ui/glow", 220).Pin(at::Top, 0, -96).Tint(Rgb(0xffe9a8));
    cell.iconImage = theme::Icon(root, theme::kStatIcons[stat], 120).Pin(at::Top, 0, -80);
    cell.amountText = theme::Text(root, "", {56}).Pin(at::Top, 0, -168).Size(220, 70);
    // The check and the button stand in the same place, as Show makes only one of them visible at
    // a time.
    cell.checkObject = theme::Icon(root, "icons/check", 92).Pin(at::Bottom, 0, 72);
    auto button = theme::Button(root, look.control, "0").Pin(at::Bottom, 0, 72).Size(224, theme::kTouchSize);
    cell.buttonActive = button;
    cell.priceText = button.Caption().FontSize(48);
    return cell;
}

// Returns the text, not the star; a caller that needs the star takes the parent of the text's
// node.
theme::Piece<Label> AddLevelStar(SceneObject& parent, vec2 corner, std::string_view level) {
    auto star = theme::Icon(parent, "icons/level_star", 132).Pin(corner, kRailX, 4);
    return theme::Text(star, level, {50}).At(0, -6).Size(76, 60);
}

UpgradeElementGUI& BuildRow(SceneObject& root) {
    auto row = theme::Place(root).Size(kLadderWidth, kRowHeight);
    auto& element = root.Add<UpgradeElementGUI>();
    // The negative inset carries the tint 400 past the ladder's sides.
    element.activeBackground = theme::Solid(row, Rgb(0x7fd4ff, 0.22f)).Fill({-400, 0});
    element.lineImage = theme::Solid(row, kWhite).Dock(at::Top, 6, {kRailX, -3, -400, 0});

    // The rail ends under the row's own star and under that of the row below, which is drawn later.
    auto rail = theme::Solid(row, theme::kInk).Dock(at::Left, 66, {kRailX - 33, 0, 0, 0});
    auto fill = theme::Solid(rail, theme::kGold).Shade(kWhite, Rgb(0xffc98a));
    fill->Node().Get<UIGradient>().horizontal = true;
    // The anchors span the rail's height, so the size delta is added to that height, and the pivot
    // at the bottom makes the fill grow upwards. With a rail of 400, a delta of -400 is empty,
    // -200 is half full and 0 is full.
    element.fillRectTransform = fill->Rect().SetAnchors(at::Bottom, at::Top).SetPivot(at::Bottom);
    element.fillRect = {-kRowHeight, 0};
    element.levelText = AddLevelStar(row, at::TopLeft, "");
    // The parent is the star itself, so hiding bottomView hides the star together with its number.
    // UpdateData shows it on row 0 only, since the other rows have the star of the row below at
    // their foot.
    element.bottomView = AddLevelStar(row, at::BottomLeft, "1")->Node().Parent();

    auto cells = theme::Row(row, 28).At(at::Right, -20, 0);
    // Cell finds a cell by the numeric value of its StatsType, so this order has to match those
    // values.
    for (size_t stat = 0; stat < kLooks.size(); ++stat)
        element.attributes[stat] = AddCell(cells, stat);
    return element;
}

SingleAttachMotion& BuildFlyingLabel(SceneObject& root) {
    auto& motion = root.Add<SingleAttachMotion>();
    auto label = theme::Text(theme::Place(root), "", {72, theme::kGo}).Icons(theme::InlineIcons::Stats);
    motion.text = label;
    // The label is both the text that is set and the object that moves.
    motion.member = label;
    motion.road = {{0, 0}, {0.2f, 0.1f}, {0.15f, 0.7f}, {0, 1}};
    motion.m_Duration = 0.6f;
    return motion;
}

void AddLadder(SceneObject& page, UpgradePage& upgrade) {
    auto list = theme::ScrollList(page, 0).Fill({0, kStatsHeight / 2, 0, 0}).Padding({0, 0, 0, 110});
    upgrade.scrollRect = list;
    // The rows become children of the list itself. They are added after the summit, and so come
    // below it.
    upgrade.elementContainer = static_cast<SceneObject&>(list);
    upgrade.elementPrefab = BuildRow;

    // With this much above it, the highest row too is whole when the page scrolls to it.
    auto summit = theme::Group(list, "Summit").Size(kLadderWidth, kRowHeight + kStatsHeight);
    theme::Rays(summit, 520, theme::kGold).At(0, -70);
    theme::Icon(summit, "icons/trophy", 260).At(0, -70);
}

void AddStats(SceneObject& page, UpgradePage& upgrade) {
    auto panel = theme::Panel(page).At(at::Top).Size(kLadderWidth, kStatsHeight);
    auto columns = theme::Row(panel, 12).At(0, 4);
    for (size_t stat = 0; stat < kLooks.size(); ++stat) {
        auto box = theme::Panel(columns, "ui/panel_inset").Size(324, 124);
        theme::Text(box, kLooks[stat].title, theme::kNote).FontSize(32).Pin(at::Top, 0, -28);
        auto value =
            theme::Text(box, "", {56}).Icons(theme::InlineIcons::Stats).Pin(at::Bottom, 0, 44).Size(290, 70);
        upgrade.infoHeroText[stat] = value;
        upgrade.textEffect[stat] = AddUiEffect(theme::Group(value, "Burst"), "menu/burst");
        // The burst must not play when the page appears; CountUp starts it when a bonus arrives.
        upgrade.textEffect[stat]->System().playOnEnable = false;
    }
}

}  // namespace

BasePage& BuildUpgradePage(SceneObject& page) {
    auto& upgrade = page.Add<UpgradePage>();
    upgrade.audioUpgrade = AudioCue("upgrade");
    upgrade.singleAttachMotion = BuildFlyingLabel;
    AddLadder(page, upgrade);
    // Comes after the ladder so that the panel is drawn over the rows that scroll behind it.
    AddStats(page, upgrade);
    return upgrade;
}

}  // namespace mm
