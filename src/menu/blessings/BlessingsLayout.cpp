/*
 * Builds the two faces of the blessings: the button with its row of badges, and the popup with a
 * card for each kind. The builders only lay out the pieces and store references to them in
 * BlessingsButton, PopupBlessingsButton and PopupBlessingsView, whose own methods later show, hide
 * and tint them. The table of looks supplies the names and pictures for both.
 */
#include <fmt/core.h>

#include "engine/particles/UIParticle.h"
#include "menu/blessings/BlessingsButton.h"
#include "menu/blessings/PopupBlessingsView.h"
#include "menu/home/SideButton.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

// `control` names the card's ad button and `effect` is the text on the card. `badge` is the small
// icon on the side button, while `picture` is the large one on the card.
struct BlessingLook {
    const char* control;
    const char* effect;
    const char* picture;
    const char* badge;
    const char* card;
};

// By BlessingData::Kind.
constexpr std::array<BlessingLook, BlessingData::kCount> kLooks{{
    {"BlessCoins", "Coins x2", "icons/blessing_coins", "icons/coin", "ui/cell_legendary"},
    {"BlessAttack", "Attack x2", "icons/blessing_attack", "icons/attack", "ui/cell_rare"},
    {"BlessHP", "HP x2", "icons/blessing_hp", "icons/hp", "ui/cell_epic"},
}};

constexpr vec2 kPopupSize{922.74f, 609.63f};

PopupBlessingsButton& AddCard(SceneObject& parent, BlessingData::Kind kind) {
    // The kind is used directly as an index, so the rows of kLooks must keep the order of
    // BlessingData::Kind.
    const BlessingLook& look = kLooks[kind];
    auto card = theme::Panel(parent, look.card).Size(272, 400);
    auto& button = card.Add<PopupBlessingsButton>();
    button.blessingIndex = kind;

    // Starts hidden; LoadView shows it while the blessing is on and shows the ad button when it is
    // off.
    auto active = theme::Group(card, "Active").Fill().Hidden();
    button.activeView = active;
    theme::Halo(active, theme::kGold);
    theme::Rays(active, 300, kWhite).Pin(at::Top, 0, -124);
    button.timeText = theme::Pill(active, "icons/clock", "").At(at::Bottom, 8, 44).Size(216, 76);

    auto picture = theme::Icon(card, look.picture, 190).Pin(at::Top, 0, -114);
    theme::Text(card, look.effect, {48}).Pin(at::Top, 0, -232);
    button.adsButton = theme::Button(card, look.control, "<sprite=1> Free", theme::AdOffer)
                           .At(at::Bottom, 0, 22)
                           .Size(228, theme::kTouchSize)
                           .OnClick(button, &PopupBlessingsButton::OnClickAds);

    UIParticle& burst = AddUiEffect(theme::Group(picture, "Burst"), "menu/burst");
    // The burst must wait for onBlessed; otherwise it would play whenever the popup appears.
    burst.System().playOnEnable = false;
    button.onBlessed.Subscribe(burst, [&burst] {
        burst.Play();
        AudioCue("buff").PlayAudioCue();
    });
    return button;
}

}  // namespace

theme::Piece<BlessingsButton> AddBlessingsButton(SceneObject& parent) {
    auto button = AddSideButton<BlessingsButton>(parent, "Blessings", "icons/blessings", "Blessings");
    auto badges = theme::Row(button.Node(), 2).At(at::Bottom, 0, -22).Pivot(at::Top);
    for (size_t kind = 0; kind < kLooks.size(); ++kind) {
        // The socket holds the badge and the cream disc side by side, so switching the disc off
        // leaves the badge visible, dimmed on the dark circle.
        auto socket = theme::Icon(badges, "ui/circle", 58).Tint(theme::kInk);
        button->effectPower[kind] = theme::Picture(socket, "ui/circle").Fill(5).Tint(theme::kCream);
        button->blessingElements[kind] = theme::Icon(socket, kLooks[kind].badge, 42);
    }
    return button;
}

void BuildPopupBlessings(SceneObject& root) {
    auto view = theme::View<PopupBlessingsView, PopupPowerUpsElement>(root);
    auto panel =
        theme::Popup(view, "Blessings", kPopupSize).OnClose(*view, &PopupBlessingsView::ReleaseCanvas);
    // Takes the minutes from the constant that Bless uses, so the text and the real duration
    // agree.
    theme::Text(panel, fmt::format("Doubled in battle for {} minutes", PopupBlessingsButton::kMinutes),
                theme::kNote)
        .Pin(at::Top, 0, -124);
    auto cards = theme::Row(panel, 16).At(at::Bottom, 0, 42);
    // The view's LoadView goes through all of its buttons without checking them, so each kind
    // needs its card here.
    for (const auto kind : {BlessingData::kCoins, BlessingData::kAttack, BlessingData::kHP})
        view->buttons[kind] = AddCard(cards, kind);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
