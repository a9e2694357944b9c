/*
 * Builds the popup in which a chest opens, and hands its parts to the view that plays it. Effects,
 * title and ribbon start hidden, and the view turns them on at their moment. The pieces are not
 * built here but through BuildPiece, which the view calls once for each piece it gets. The line-up
 * tween reaches into the piece container and the stand, so both must exist before AddLineUp runs.
 */
#include "engine/core/Enum.h"
#include "menu/chest/PopupGachaView.h"
#include "model/Elements.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

// Heights from the middle of the screen.
constexpr float kFloorY = -450;
constexpr float kMouthY = -200;
constexpr float kPieceY = 290;
constexpr float kTitleY = 660;

constexpr float kPieceSize = 290;
// Indexed by SpecialFrame(), so it has to hold Epic, Legendary and Divine in that order.
constexpr auto kSpecialColors = std::span(theme::kRarityColors).last<3>();

SceneObject& AddBackground(SceneObject& parent, Color top, Color bottom, Color light) {
    auto background = theme::Group(parent, "Room").Fill().Hidden();
    theme::Background(background, top, bottom);
    theme::Rays(background, 2000, light).At(0, kMouthY);
    return background;
}

UIParticle& AddEffect(SceneObject& parent, std::string_view effect, float y) {
    return AddUiEffect(theme::Group(parent, "Effect").At(0, y).Hidden(), effect);
}

// Shows with the piece, and lasts until the chest opens again.
SceneObject& AddShower(SceneObject& parent, GearRarity rarity) {
    UIParticle& shower = AddEffect(parent, "chest/shower", 0);
    shower.System().SetStartColor(theme::RarityColor(rarity));
    return shower.Node();
}

// Serves as the view's itemPrefab, so it runs anew for each piece. Only `container` moves and
// scales; the root keeps its place in the line-up.
ItemGachaView& BuildPiece(SceneObject& root) {
    auto& item = root.Add<ItemGachaView>();
    auto container = theme::Group(theme::Place(root), "Container").Size(kPieceSize);
    item.container = container;

    const auto tints =
        std::make_shared<PickerColorSource>(std::vector(kSpecialColors.begin(), kSpecialColors.end()));
    auto glow = theme::Picker(container, tints).Size(2.4f * kPieceSize).Hidden();
    glow->sprite = "ui/glow";
    theme::Rays(glow, 2.6f * kPieceSize, kWhite).Alpha(0.6f);
    item.effectImage = glow;

    item.picture = AddGearItem(container, kPieceSize);
    item.legendaryParticle = AddEffect(container, "menu/glints", 0);
    item.divineParticle = AddEffect(container, "ui/twinkle", 0);
    item.nameText = theme::Text(container, "", {48}).Pin(at::Bottom, 0, -44).Size(340, 64);
    item.rarityText = theme::Text(container, "", {52}).Pin(at::Top, 0, 42);
    return item;
}

// Gives the object that stands on the floor, chest and pedestal together.
SceneObject& AddChest(SceneObject& parent, PopupGachaView& view) {
    auto stand = theme::Group(parent, "Stand").At(0, kFloorY);
    theme::Picture(stand, "pictures/pedestal").Scale(1.6f).At(0, -40);
    // A group of its own, so that the chest falls 900 units onto a pedestal that stays still.
    auto drop = theme::Group(stand, "Drop");
    auto& fall = drop.Add<TweenPlayer>().AddMove(*drop, {0, 900}, {0, 0}, {0.5f, Ease::OutBounce});
    fall.playOnEnable = true;

    auto& chest = theme::Group(drop, "Chest").Scale(1.65f).Add<SkeletonGraphic>("chest");
    // Tied to the clip's event, so the sound follows the animation and needs no timer in the view.
    chest.On("Unlatch").Subscribe(chest, [] { AudioCue("chest_open").PlayAudioCue(); });
    view.treasureGraphic = chest;
    return stand;
}

void AddTitle(SceneObject& parent, PopupGachaView& view) {
    auto banner = theme::Group(parent, "Title").At(0, kTitleY).Hidden();
    view.titleName = theme::Ribbon(banner, "", "ui/ribbon_blue").Width(860);
    auto rank = theme::Text(banner, "", {68}).At(0, -100);
    view.rankText = rank;
    view.rarityText = rank.Add<ExPickerComponent>();
    std::vector<Color> colors;
    // One colour for each rarity, Common included, because the view sets this frame with the
    // rarity itself and not with SpecialFrame().
    ForEachEnumerator<GearRarity>(
        [&](GearRarity rarity, auto) { colors.push_back(theme::RarityTextColor(rarity)); });
    view.rarityText->source = std::make_shared<PickerColorSource>(std::move(colors));
    // The rank starts 0.1 s after the banner, and shrinks from 2.5 times its size as it fades in.
    view.titleImageTween = banner.Add<TweenPlayer>()
                               .AddScale(banner, 0.3f, 1, {0.3f, Ease::OutBack})
                               .AddScale(rank, 2.5f, 1, {0.25f, Ease::OutCubic, 0.1f})
                               .AddFade(*rank, 0, 1, {0.15f, Ease::Linear, 0.1f});
}

void AddLineUp(SceneObject& parent, PopupGachaView& view, SceneObject& stand) {
    auto ribbon = theme::Ribbon(parent, "New Gear!", "ui/ribbon_gold").At(0, kTitleY).Hidden();
    // One player drives three objects at once: the ribbon pops up, the pieces settle from 1.2 to
    // 1, and the stand shrinks to 0.8.
    view.animationEnd = ribbon.Add<TweenPlayer>()
                            .AddScale(ribbon.Node(), 0.3f, 1, {0.35f, Ease::OutBack})
                            .AddScale(*view.itemContainer, 1.2f, 1, {0.35f, Ease::OutBack})
                            .AddScale(stand, 1, 0.8f, {0.35f});
}

}  // namespace

void BuildPopupGacha(SceneObject& root) {
    auto view = theme::View<PopupGachaView, PopupGachaElement>(root);
    view->canvasGroup = view.Fader();
    // In the order of GachaChestType, since the view compares its value with the index here.
    view->backgrounds = {AddBackground(view, Rgb(0x24104f), Rgb(0x7a36c9), Rgb(0xffc9ff, 0.3f)),
                         AddBackground(view, Rgb(0x14205a), Rgb(0x2f7ad6), Rgb(0xbfe6ff, 0.3f))};
    view->specialLegendary = AddShower(view, GearRarity::Legendary);
    view->specialDivine = AddShower(view, GearRarity::Divine);

    auto highlight = AddTintedEffect(view, "chest/highlight", kSpecialColors).At(0, kPieceY).Hidden();
    // Both refer to one object: the particle is what plays, and the colour frame is what
    // SetFrame() tints.
    view->highlightSpecialEffect = highlight.Node().Get<UIParticle>();
    view->specialEffect.push_back(highlight);

    SceneObject& stand = AddChest(view, *view);
    view->openChestSpecialEffect = AddEffect(view, "chest/strain", kMouthY);
    view->openChestNormalEffect = AddEffect(view, "chest/pop", kPieceY);

    view->point = theme::Group(view, "Point").At(0, kPieceY);
    view->itemContainer = theme::Group(view, "Pieces").At(0, kPieceY);
    view->itemPrefab = BuildPiece;
    // 290 + 60 gives 350 between centres, so three pieces stand at -350, 0 and 350.
    view->itemSpacing = kPieceSize + 60;
    AddTitle(view, *view);
    AddLineUp(view, *view, stand);

    // The way out of the popup, as the view ignores the back key; it fades in once the line-up is
    // done.
    view->tapToClose = AddTapToContinue(view).OnClick(*view, &PopupGachaView::ReleaseCanvas);
    view->openChestNormalAudio = AudioCue("chest_drop");
    view->strainAudio = AudioCue("epic_rise");
}

}  // namespace mm
