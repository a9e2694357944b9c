/*
 * Builds the hero page: a scrolling roster at the bottom and, above it, a panel about one hero. It
 * lays out the parts, hands them to HeroPage, HeroPageInfo and HeroPageItem, and ties the clicks
 * to their methods. Texts and pictures that depend on a hero start empty and are filled by those
 * classes later.
 */
#include "engine/core/Shared.h"
#include "menu/cells/PageParts.h"
#include "menu/heroes/HeroPage.h"
#include "menu/home/SideButton.h"
#include "toolkit/layout/ExAnimatedGridLayout.h"
#include "widgets/dots/Dot.h"
#include "widgets/particles/ParticleSystemColorFrame.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

constexpr vec2 kCellSize{304, 296};
// Room for a row of cells with one of them unfolded.
constexpr float kRosterHeight = 530;
// The foot's height, which the stage above it also leaves free, so both follow a change here.
constexpr float kWeaponHeight = 210;

void AddUnfoldedFrame(SceneObject& root, HeroPageItem& item) {
    auto frame = theme::Picture(root, "ui/panel_cream").Pin(at::Top).Hidden();
    frame.Add<HeroItemActiveAnimation>();
    item.activeView = frame;
    auto button =
        theme::Button(frame, "UseHero", "Use").Size(kCellSize.x, theme::kTouchSize).At(at::Bottom, 0, 26);
    item.activeButton = button.OnClick(item, &HeroPageItem::OnClickActiveButton);
    item.buttonActiveText = button.Caption();
}

// Kept as the page's prefab and run for each hero when the roster is filled, so it sets up nothing
// that belongs to a particular hero.
HeroPageItem& BuildHeroItem(SceneObject& root) {
    auto& item = root.Add<HeroPageItem>();
    AddUnfoldedFrame(root, item);

    // Takes the name of its cell, which HeroPage makes from the hero's name, so every card can be
    // told apart by name.
    auto card = theme::Touch(root, root.name, "ui/cell_rare").Fill().OnClick(item, &HeroPageItem::OnClick);
    item.avatar = theme::Picture(card, {}).Size(228).At(0, 26);
    item.lockView = theme::Picture(card, "ui/cell_empty").Fill().Alpha(0.62f);
    item.lockView2 = theme::Icon(card, "icons/lock", 92).At(0, 44);
    item.nameText = theme::Text(card, "").Dock(at::Bottom, 52, {24, 70});

    auto bar = theme::Bar(card, theme::kGold).Dock(at::Bottom, 50, {22, 22});
    item.pieceSlider = bar;
    item.pieceAmount = theme::Text(bar, "", {34}).Fill({44, 0, 8, 0});
    item.pieceImage = theme::Picture(bar, {}).Size(78).Pin(at::Left, 22, 4);

    item.equipView = theme::Tag(card, "In use", kWornTagSize).Pin(at::Top, 0, -2);
    item.dotNotification = AddDotGraphic(card);
    return item;
}

void AddRoster(SceneObject& root, HeroPage& page) {
    auto tray = theme::Tray(root).Dock(at::Bottom, kRosterHeight);
    auto& grid = theme::ScrollArea(tray).Fill({0, 12, 0, 0})->content->Node().Add<ExAnimatedGridLayout>();
    grid.constraint = ExAnimatedGridLayout::Constraint::FixedCount;
    grid.constraintCount = 3;
    grid.cellSize = kCellSize;
    // Three columns take 3 * 304 + 2 * 44 = 1000 in width. The 160 between rows is the space into
    // which a cell unfolds.
    grid.spacing = {44, 160};
    // The closing 160 repeats the row spacing, so that a cell in the last row has space to unfold
    // as well.
    grid.padding = {0, 40, 0, 160};
    page.heroLayout = grid;
    page.heroItem = BuildHeroItem;
    page.loadingView = AddLoadingNote(tray);
}

void AddStars(SceneObject& panel, HeroPageInfo& info) {
    auto stars = theme::Row(panel, 4).At(at::Top, 0, -128);
    // The order matters: image 0 stands for kFirstBonusStar and each next one for a star more, up
    // to and including MaxStar(). HeroPageInfo finds a star's image by that offset.
    for (int star = HeroInfo::kFirstBonusStar; star <= Shared<HeroStarUpgradeConfig>().MaxStar(); ++star)
        info.starImage.push_back(theme::Toggle(stars, "icons/star", "icons/star_empty").Size(84));

    auto burst = AddTintedEffect(panel, "menu/burst").Hidden();
    info.effectStarExplosion = burst;
    // As large as the stars in the row, so at scale 1 it lands exactly over the one it stands for.
    // It and the burst stay hidden until EffectStar puts them in place.
    info.effectStar = theme::Icon(panel, "icons/star", 84).Hidden();
    info.effectCurve = {{0, 0, 3}, {1, 1, 0.4f}};
    info.starCue = AudioCue("star");
}

void AddWeapon(SceneObject& parent, HeroPageInfo& info) {
    auto card = theme::Panel(parent).Height(kWeaponHeight).Flex();
    auto cell = theme::Picture(card, "ui/cell_legendary").Size(150).At(at::Left, 26, 4);
    info.weaponImage = theme::Picture(cell, {}).Fill(16);
    // Name and description both start at 194, just past the cell, which ends at 26 + 150 = 176.
    // The name reaches down to 16 + 52 = 68, where the description begins.
    info.weaponName =
        theme::Text(card, "", {42, theme::kGold}).Dock(at::Top, 52, {194, 16, 20, 0}).Align(at::Left);
    info.weaponInfo =
        theme::Text(card, "", {32, kWhite, false}).Wrap().Fill({194, 68, 20, 22}).Align(at::TopLeft);
    info.weaponInfo->lineSpacing = 0.9f;
}

void AddUpgradeButton(SceneObject& parent, HeroPage& page, HeroPageInfo& info) {
    auto button = theme::Button(parent, "UpgradeHero", "Upgrade", theme::Gold).Size(300, 160);
    // The click goes to the page and not to the panel, because an upgrade also changes the hero's
    // cell in the roster.
    info.upgradeButton = button.OnClick(page, &HeroPage::OnClickUpgrade);
    info.upgradeText = button.Caption();
    info.dotNotification = AddDotGraphic(button.Face());
    page.unlockCue = AudioCue("reward");
}

HeroPageInfo& AddInfo(SceneObject& root, HeroPage& page) {
    auto panel = theme::Group(root, "Info").Fill({0, 0, 0, kRosterHeight + 16});
    // Fill has left 530 + 16 = 546 free at the bottom. The new anchors still stretch the panel in
    // height but fix its width to that of a page, and passing the old y of the size keeps that
    // margin.
    panel->SetAnchors({0.5f, 0}, {0.5f, 1}).SetSizeDelta({BasePage::kWidth, panel->SizeDelta().y});
    auto& info = panel.Add<HeroPageInfo>();

    // Leaves 170 at the top for the name and the stars, and 210 + 12 = 222 at the bottom for the
    // foot.
    auto stage = theme::Group(panel, "Stage").Fill({0, 170, 0, kWeaponHeight + 12});
    info.heroGraphic = AddHeroPreview(stage).Fill({140, 0});
    auto stats = theme::Column(stage, 26).At(at::Right, -theme::kGap, 0);
    info.baseInfo = AddStatPills(stats, 200);
    AddSideButton(stage, "Deck", "icons/deck", "Deck")
        .At(at::Left, 40, 0)
        .OnClick(info, &HeroPageInfo::OnClickDeck);

    auto foot = theme::Row(panel, 16).Dock(at::Bottom, kWeaponHeight, {theme::kGap, 0});
    AddWeapon(foot, info);
    AddUpgradeButton(foot, page, info);

    info.nameHero = theme::Ribbon(panel, "", "ui/ribbon_blue").Width(600).At(at::Top, 0, 6);
    AddStars(panel, info);
    return info;
}

}  // namespace

// The roster has no cells yet; HeroPage adds them when it is first opened.
BasePage& BuildHeroPage(SceneObject& root) {
    auto& page = root.Add<HeroPage>();
    AddRoster(root, page);
    page.heroPageInfo = AddInfo(root, page);
    return page;
}

}  // namespace mm
