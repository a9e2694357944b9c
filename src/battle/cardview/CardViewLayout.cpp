/*
 * Builds the card view's object tree and wires its parts to UICardView and UICardElement, which
 * drive it afterwards. A card is a slot with a body inside it, and the body holds the back that
 * shows during the spin, the face that replaces it and the reel of icons. Sounds, particles and
 * tweens hang on the card's events, so the element raises an event without knowing what answers
 * it. The title, the table of cards and the row of ad offers lie under one hidden backdrop, which
 * UICardView switches on and off.
 */
#include "battle/cardview/UICardView.h"
#include "engine/particles/UIParticle.h"
#include "engine/ui/UiTweens.h"
#include "widgets/theme/Ornaments.h"

namespace mm {
namespace {

constexpr vec2 kCardSize{332, 680};
constexpr float kCardSpacing = 18;
constexpr float kWindowSize = 260;
// From the top of the card to its window.
constexpr float kWindowDrop = 116;
// The price hangs below the card, so a card takes up 680 + 22 + 132 = 834 units in height.
constexpr float kPriceHeight = 132, kPriceGap = 22;
constexpr int kStarCount = 5;
constexpr int kReelLength = 3;

// The back, the face and the reel place their windows through this, so the three lie exactly over
// one another and the icon doesn't jump when the face replaces the back.
template <class T>
theme::Piece<T> AsWindow(theme::Piece<T> piece) {
    return piece.Size(kWindowSize).At(at::Top, 0, -kWindowDrop);
}

// What shows while the reel spins, in the colour of the rarity so far.
SceneObject& AddBack(UICardElement& card, SceneObject& body) {
    // The halo belongs to the body and not to the back, so it stays when the back is hidden. It is
    // clear until SetRarity gives it a colour.
    card.glow = theme::Halo(body, kClear);
    auto back = theme::Picture(body, "ui/panel_white").Fill().Shade(kWhite, Rgb(0x9c9cc0));
    card.colorFrameGradient = back.Add<GroupColorUI>();
    card.colorFrameGradient->graphics = {back};
    theme::Text(back, "?", {220, Rgb(0xffffff, 0.55f), false}).At(0, -180);
    auto window = AsWindow(theme::Picture(back, "ui/panel_inset"));
    card.glowFrame = theme::Picture(window, "ui/glow_frame").Fill(-28);
    return back;
}

// UICardElement::ShowStars relies on this nesting: the empty star is the slot, and the filled one
// is its first child. With a total level of 3 and a runtime level of 1, three slots show and one
// of them is filled.
void AddStars(UICardElement& card, SceneObject& parent) {
    auto stars = theme::Row(parent, 2);
    card.starGroup = stars;
    for (int i = 0; i < kStarCount; ++i)
        theme::Icon(theme::Icon(stars, "icons/star_empty", 52).Alpha(0.3f), "icons/star", 56);
}

// The whole card is the button, though only its price looks like one.
SceneObject& AddPrice(UICardElement& card, SceneObject& face) {
    // The negative margin stretches the touch area 154 units below the card, over the gap and the
    // price. The visible part is then docked to the lowest 132 of them.
    auto button = theme::Touch(face, "BuyCard").Fill({0, 0, 0, -kPriceHeight - kPriceGap});
    button.Face().Dock(at::Bottom, kPriceHeight, {8, 0});
    card.buttonBuy = button.OnClick(card, &UICardElement::OnClick);
    auto tag = theme::Group(button, "Price").Fill();
    card.costBackground = theme::Toggle(tag, theme::FaceOf(theme::Go), "ui/button_disabled").Fill();
    card.costText = theme::Text(tag, "", {62}).Fill({20, 4, 20, 20});
    // Returned so that AddFace can scale the price in without scaling the touch area.
    return tag;
}

void AddFace(UICardElement& card, SceneObject& body) {
    auto face = theme::Group(body, "Face").Hidden().Fill();
    card.backgroundImage = theme::Picker(face, theme::CardFrames()).Fill();
    auto window = AsWindow(theme::Picker(face, theme::CardWindows()));
    card.iconBackgroundImage = window;
    theme::Rays(window, kWindowSize - 10, Rgb(0xffffff, 0.4f));
    auto badge = theme::Picker(face, theme::CardBadges()).Size(230, 56).Pin(at::Top);
    card.topIconImage = badge;
    card.rarityText = theme::Text(badge, "", theme::kSmall).Fill({20, 0});
    card.nameText = theme::Text(face, "", {48}).Dock(at::Top, 70, {22, 38});

    auto sheet = theme::Picture(face, "ui/panel_cream").Dock(at::Bottom, 256, {20, 32});
    auto words = theme::Column(sheet, 0).Fill({18, 14, 18, 22}).StretchChildren();
    card.descriptionText = theme::Text(words, "", theme::kOnCream).Wrap().Flex();
    card.descriptionText->lineSpacing = 0.9f;
    AddStars(card, words);
    SceneObject& price = AddPrice(card, face);

    // The face fades in while the price waits 0.1 s and then pops for 0.3 s, so the whole takes
    // 0.4 s. UICardView::Spin waits longer than that before it lets the player choose.
    card.cardInfos = face.Add<UIElement>();
    card.cardInfos->localTweenShow = face.Add<TweenPlayer>()
                                         .AddFade(face.Fader(), 0, 1, {0.12f})
                                         .AddScale(price, 0, 1, {0.3f, Ease::OutBack, 0.1f});
}

// The face has no icon of its own: the reel stays over it after the stop, with the card's icon at
// rest in the window.
void AddReel(UICardElement& card, SceneObject& body, int index) {
    SceneObject& window = theme::Group(AsWindow(theme::Group(body, "Reel")), "Window").Fill(8).Masked();
    for (int i = 0; i < kReelLength; ++i)
        card.itemGraphics.push_back(theme::Icon(window, {}, 210));
    // Icons 210 high at a distance of 240 leave a gap of 30. At full speed one passes in about
    // 0.08 s, when slowing down in 0.3 s. A round is three icons, or 720 units, so each further
    // round makes a card stop about a quarter of a second later.
    card.itemHeight = 240;
    card.scrollSpeed = 2900;
    card.slowDownSpeed = 800;
    // They stop from left to right.
    card.spinRounds = 3 + index;
}

UIParticle& AddEffect(SceneObject& parent, std::string_view key) {
    UIParticle& effect = AddUiEffect(theme::Group(parent, "Effect"), key);
    // Otherwise the effect would go off whenever its card is switched on, and not at the event
    // that calls for it.
    effect.System().playOnEnable = false;
    return effect;
}

// The card trembles as light gathers in it, then bursts into its colour.
void WireRise(Event<>& rise, SceneObject& body, CardRarity rarity, std::string_view sound) {
    UIParticle& light = AddEffect(body, "ui/card_rise");
    light.System().SetStartColor(theme::RarityColor(rarity));
    rise.Subscribe(body, [&body, &light, cue = AudioCue(sound)]() mutable {
        cue.PlayAudioCue();
        light.Play();
        // As long as the wait in UICardElement::Rise, so the trembling ends when the colour
        // changes.
        tween::ShakeRotation(body, {0, 0, 3}, 0.5f, {.vibrato = 24, .fadeOut = false});
    });
}

// The slot is scaled when the card enters and when the view closes, the body when the reel lands.
// On separate objects these tweens can't overwrite each other's scale.
void WireMotion(UICardElement& card, theme::Piece<RectTransform> body, int index) {
    SceneObject& slot = card.Node();
    CanvasGroup& fader = body.Fader();
    const float delay = 0.06f * static_cast<float>(index);
    // Closing leaves the slot at 1.14 or 0.8 and may leave the body faded out. Playing this again
    // for the next offer brings both back to 1.
    card.showAnimation = slot.Add<TweenPlayer>()
                             .AddScale(slot, 0.5f, 1, {0.3f, Ease::OutBack, delay})
                             .AddFade(fader, 0, 1, {0.12f, Ease::Linear, delay});

    UIParticle& sparks = AddEffect(slot, "ui/card_pop");
    auto& land = slot.Add<TweenPlayer>().AddScale(body, 1.1f, 1, {0.25f});
    card.OnScrollCompleted.Subscribe(land, &TweenPlayer::ForcePlay);
    card.OnScrollCompleted.Subscribe(sparks, &UIParticle::Play);
    card.OnScrollCompleted.Subscribe(card, [cue = AudioCue("star")]() mutable { cue.PlayAudioCue(); });
    // The third card spins longest, so its ticks cover the whole spin, and three reels don't tick
    // over one another.
    if (index == 2) card.onTick.Subscribe(card, [cue = AudioCue("reel")]() mutable { cue.PlayAudioCue(); });

    // Both tweens are over within 0.25 s, inside the 0.4 s that UICardView::Close waits before it
    // hides the view.
    card.OnSelectEvent.Subscribe(card, [&slot, &fader, &sparks](bool isTaken) {
        if (isTaken) sparks.Play();
        tween::Scale(slot, isTaken ? 1.14f : 0.8f, 0.25f).SetEase(isTaken ? Ease::OutBack : Ease::OutQuad);
        if (!isTaken) tween::Fade(fader, 0, 0.2f);
    });
}

UICardElement& AddCard(SceneObject& row, int index) {
    auto slot = theme::Group(row, "Card").Size(kCardSize.x, kCardSize.y);
    auto& card = slot.Add<UICardElement>();
    auto body = theme::Group(slot, "Body").Fill();
    SceneObject& back = AddBack(card, body);
    AddFace(card, body);
    // The back goes only when the face has fully arrived, or the background would show through the
    // fade. It returns when the face hides for the next spin.
    card.cardInfos->localTweenShow->onForwardArrived.Subscribe(back, [&back] { back.SetActive(false); });
    card.cardInfos->onHideEvent.Subscribe(back, [&back] { back.SetActive(true); });
    AddReel(card, body, index);
    WireRise(card.upEpic, body, CardRarity::Epic, "epic_rise");
    WireRise(card.upLegend, body, CardRarity::Legendary, "legendary_rise");
    WireMotion(card, body, index);
    return card;
}

void AddOffers(UICardView& view, SceneObject& parent) {
    auto row = theme::Row(parent, kCardSpacing + 16).Named("Offers").At(0, -560);
    view.buttonView = row.Fader();
    const auto offer = [&](std::string name, std::string_view text, auto onClick) {
        auto button = theme::Button(row, std::move(name), text, theme::AdOffer).Size(kCardSize.x - 16, 146);
        button.Caption().FontSize(48);
        return button.OnClick(view, onClick);
    };
    // RefreshPrices writes the captions of these two before the row appears. The re-roll's caption
    // never changes, so that button isn't kept.
    const auto getAll = offer("GetAll", "Get All", &UICardView::OnClick_GetAll);
    const auto x2 = offer("DoubleBalls", "+0", &UICardView::OnClick_x2Ball);
    offer("ReRoll", "<sprite=1>Re-roll", &UICardView::OnClick_ReRoll);
    view.getAllButton = getAll;
    view.getAllText = getAll.Caption();
    view.x2Button = x2;
    view.x2Text = x2.Caption();
}

}  // namespace

// The view sits on an object that stays active, above the backdrop that gets hidden. On the
// backdrop itself, hiding would run its OnDisable, and the budget would lose its view.
UICardView& AddCardView(SceneObject& parent) {
    auto& view = theme::Group(parent, "CardView").Fill().Add<UICardView>();
    auto backdrop = theme::Backdrop(view.Node()).Hidden();
    view.backgroundImage = backdrop;
    // Low enough for the title to clear the HUD on a short screen with a notch and a banner.
    backdrop->Rect().SetAnchoredPosition({0, -50});

    auto table = theme::Group(backdrop, "Cards").At(0, 130);
    view.cardView = table;
    auto light = theme::Group(table, "Light");
    theme::Background(light, Rgb(0x2a2f86, 0.8f), Rgb(0x171a4a, 0.6f));
    theme::Rays(light, 1700, Rgb(0x8b9bff, 0.4f));
    // Plays anew whenever UICardView::Open switches the table on.
    table.Add<TweenPlayer>().AddFade(light.Fader(), 0, 1, {0.5f}).playOnEnable = true;
    AddUiEffect(theme::Group(table, "Twinkle"), "ui/twinkle").scale = 1.7f;
    auto row = theme::Row(table, kCardSpacing);
    // UICardView::RefreshPrices looks up an element for each offered card, so there must be as
    // many as an offer can hold.
    for (int i = 0; i < static_cast<int>(SelectCardLogic::kOfferSize); ++i)
        view.cardElements.emplace_back(AddCard(row, i));

    view.titleTransform = theme::Ribbon(backdrop, "Choose a card");
    AddOffers(view, backdrop);
    view.pickUpSound = AudioCue("card_deal");
    view.pickSound = AudioCue("card_pick");
    return view;
}

}  // namespace mm
