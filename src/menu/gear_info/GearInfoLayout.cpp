/*
 * Builds the gear popup: the head with icon, rarity badge and level, then the main stat, the
 * effect lines, the set bonus, the costs and the two buttons. Each helper makes its widgets and
 * hands them to the view's fields, with most texts left empty for the view to fill. The parts are
 * placed by hand from the panel's centre, so they share one budget of height. The order of the
 * calls matters as well, because later parts lie over earlier ones.
 */
#include "engine/particles/UIParticle.h"
#include "menu/gear_info/PopupGearInfoView.h"
#include "model/Elements.h"
#include "widgets/particles/ParticleSystemColorFrame.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

constexpr vec2 kPanelSize{960, 1440};
constexpr float kInnerWidth = 872;
// From the panel's centre.
constexpr float kIconY = 506, kStatY = 336;

void AddHead(SceneObject& panel, PopupGearInfoView& view) {
    auto glow = theme::Rays(panel, 420, kWhite).At(0, kIconY);
    // As the first child, the rays lie behind the rest of the panel.
    glow.Node().SetSiblingIndex(0);
    view.nameColor = glow.Add<ExPickerComponent>();
    view.nameColor->source = theme::RarityTints();
    view.icon = AddGearItem(panel, 210).At(0, kIconY);

    auto badge = theme::Picture<ExPickerImage>(panel, "ui/button_white").Size(270, 88).At(-290, kIconY);
    badge->source = theme::RarityTints();
    badge->spriteScale = 0.75f;
    view.labelImage = badge;
    view.titleLabelText = theme::Text(badge, "").At(0, 7);

    auto level = theme::Pill(panel, {}, "").Size(270, 76).At(290, kIconY);
    view.levelText = level;
    view.levelEffect = AddTintedEffect(theme::Group(level).At(160, 0), "menu/burst").Scale(0.6f).Hidden();
}

// Makes one strip with a check or padlock and a text, for the effects and the set bonus alike. The
// content has a fader apart from the strip, so it can be dimmed while the background stays as it
// is. Where the strip goes is left to the caller.
GearPropertiesInfoToggle& AddLine(SceneObject& parent, float height, Color lit) {
    auto line = theme::Picture(parent, "ui/round_rect").Size(kInnerWidth - 32, height).Tint(lit);
    auto content = theme::Group(line, "Content").Fill();
    auto& toggle = line.Add<GearPropertiesInfoToggle>();
    toggle.activeBackground = line;
    toggle.contentGroup = content.Fader();
    toggle.text = theme::Text(content, "", {38}).Fill({96, 0, 16, 0}).Align(at::Left);
    toggle.toggleImage = theme::Toggle(content, "icons/check", "icons/lock").Size(54).Pin(at::Left, 48, 0);
    return toggle;
}

// Measured from the panel's centre, the upper well covers 270 down to -170 and the set panel -186
// down to -362. Only 16 lies between them, so a change to either height has to move the neighbours
// too.
void AddEffects(SceneObject& panel, PopupGearInfoView& view) {
    auto well = theme::Panel(panel, "ui/panel_inset").Size(kInnerWidth, 440).At(0, 50);
    auto lines = theme::Column(well, 8);
    // Rarity counts from 1, so the first line carries the colour of rarity 1 and no line stands
    // for rarity 0.
    for (int rarity = 1; auto& toggle : view.propertiesToggles) {
        toggle = AddLine(lines, 74, theme::kPanelLight);
        // In the colour of the rarity that unlocks the line.
        const Color color = theme::RarityColor(rarity++);
        auto gem = theme::Icon(toggle->Node(), "ui/circle", 38).Pin(at::Right, -38, 0).Tint(theme::kInk);
        // Inset by 5 in a circle of 38, this leaves a coloured disc of 28 with a dark rim.
        theme::Picture(gem, "ui/circle").Fill(5).Tint(color);
        // Widens the right margin from 16 to 70, so long text stops before the gem.
        toggle->text->Rect().SetOffsetMax({-70, 0});
    }

    auto set = theme::Panel(panel, "ui/panel_inset").Size(kInnerWidth, 176).At(0, -274);
    view.collectText = AddLine(set, 74, theme::kPanelLight);
    // No column lays out this panel, so the line is placed by hand.
    theme::Place(view.collectText->Node()).At(at::Top, 0, -18);
    view.collectEffectText = theme::Text(set, "", {40, theme::kGold}).Dock(at::Bottom, 64, {32, 16});
}

void AddActions(SceneObject& panel, PopupGearInfoView& view) {
    // Two buttons 420 wide, centred 226 to either side, reach 436 each way and so fill the
    // kInnerWidth of 872.
    constexpr float kColumnX = 226;
    constexpr vec2 kSize{420, 150};
    // Light, for the red of what is short.
    auto costs = theme::Picture(panel, "ui/panel_cream").Size(kInnerWidth, 104).At(0, -436);
    theme::Text(costs, "To upgrade", theme::kOnCream).Tint(theme::kPanelLight).At(at::Left, 36, 4);
    const auto addCost = [&](float x, float width) {
        return theme::Text(costs, "", theme::kOnCream).FontSize(48).Size(width, 70).At(x, 4);
    };
    // From the middle of the strip, coins take -175 to 175 and designs 190 to 410, so the two
    // boxes do not overlap.
    view.coinCost = addCost(0, 350);
    view.designCost = addCost(300, 220).Icons(theme::InlineIcons::Designs);

    auto equip = theme::Button(panel, "Equip", "Equip").Size(kSize.x, kSize.y).At(-kColumnX, -584);
    view.equipButton = equip.OnClick(view, &PopupGearInfoView::OnClickEquipOrUnEquip);
    view.equipButtonText = equip.Caption();
    view.upgradeButton = theme::Button(panel, "UpgradeSlot", "Upgrade", theme::Gold)
                             .Size(kSize.x, kSize.y)
                             .At(kColumnX, -584)
                             .OnClick(view, &PopupGearInfoView::OnClickUpdate);
    view.upgradeAudio = AudioCue("upgrade");
}

GearUpgradeAnimation& AddMainStat(SceneObject& panel, PopupGearInfoView& view) {
    constexpr vec2 kRest = GearUpgradeAnimation::kRestPosition;
    auto& animation = panel.Add<GearUpgradeAnimation>();
    // Starts clear, hidden and letting touches through. It is added before the stat, so the stat
    // stays above it when it is shown.
    animation.statsShield = theme::Backdrop(panel).Alpha(0).Blocking(false).Hidden();

    // The outer group takes kRest.y off again, so the stat sits at kStatY in the panel while its
    // own position is exactly kRestPosition. The pill undoes kRest.x in the same way and ends up
    // in the middle, whatever that constant holds.
    auto stat = theme::Group(theme::Group(panel).At(0, kStatY - kRest.y), "MainStat").At(kRest.x, kRest.y);
    animation.statsTransform = stat;
    auto shine = theme::Group(stat, "Shine").Hidden();
    theme::Rays(shine, 520, theme::kGold);
    AddUiEffect(theme::Group(shine).Scale(0.5f), "ui/twinkle");
    animation.textEffect = shine;

    auto pill = theme::Pill(stat, {}, "").Size(320, 88).At(-kRest.x, 0).FontSize(56).Tint(theme::kGo);
    pill->Rect().SetOffsetMin({70, 0});
    animation.valueAddText = pill;
    const std::vector<Sprite> byStat(theme::kStatIcons.begin(), theme::kStatIcons.end());
    view.pickerImage =
        theme::Picker(pill, std::make_shared<PickerSpriteSource>(byStat)).Size(104).Pin(at::Left, 30, 0);
    animation.onCompleted.Subscribe(view, &PopupGearInfoView::OnUpgradeShown);
    return animation;
}

}  // namespace

void BuildPopupGearInfo(SceneObject& root) {
    auto view = theme::View<PopupGearInfoView, PopupGearInfoElement>(root);
    auto panel = theme::Popup(view, "", kPanelSize).OnClose(*view, &PopupGearInfoView::ReleaseCanvas);
    view->nameText = panel.title;
    AddHead(panel, *view);
    AddEffects(panel, *view);
    AddActions(panel, *view);
    // Comes after the other parts, so that its shield covers them.
    view->upgradeAnimation = AddMainStat(panel, *view);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
