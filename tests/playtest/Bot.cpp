#include "playtest/Bot.h"

#include <algorithm>

namespace mm {
namespace {

// Between two looks.
constexpr double kReactionSeconds = 0.1;
// For a page to slide in, or for the next step of a tutorial to come up.
constexpr double kSettleSeconds = 1.5;
constexpr double kDragSeconds = 0.3;
// Sideways from the middle, in screen heights, which is what the board's size follows.
constexpr float kReach = 0.17f;
constexpr float kNudge = 0.01f;

// The HUD hides its wave display during the drop.
bool IsDropping(const Look& look) {
    return look.FindControl("Pause") && !look.Shows("Waves ");
}

int PriceOf(const Look::Control& card) {
    return FirstNumber(card.text);
}

}  // namespace

bool Bot::PlayUntil(std::string_view what, double seconds) {
    for (const double end = driver.Seconds() + seconds; driver.Seconds() < end && !driver.HasQuit();) {
        const Look look = TakeLook();
        if (look.Shows(what)) return true;
        Answer(look);
    }
    return TakeLook().Shows(what);
}

void Bot::Answer(const Look& look) {
    if (look.FindControl("BuyCard"))
        BuyCard(look);
    else if (IsDropping(look))
        DropBalls();
    else if (look.HasScreen("MainMenuElement"))
        HeadHome(look);
    driver.Wait(kReactionSeconds);
}

// The first touch of a drop places the gun; later ones only nudge it.
void Bot::DropBalls() {
    const vec2 screen = driver.ScreenSize();
    const vec2 from = screen / 2.0f + vec2(whim.Range(-kReach, kReach) * screen.y, 0);
    driver.Drag(from, from + vec2(whim.Range(-kNudge, kNudge) * screen.y, 0), kDragSeconds);
}

void Bot::HeadHome(const Look& look) {
    for (const std::string_view name : {"TutorialHand", "Continue", "Close", "HomeTab"}) {
        if (!look.FindControl(name)) continue;
        driver.Tap(name);
        return driver.Wait(kSettleSeconds);
    }
}

void Bot::BuyCard(const Look& look) {
    std::vector<Look::Control> cards = look.controls;
    std::erase_if(cards, [](const Look::Control& control) { return control.name != "BuyCard"; });
    if (taste == Taste::DearestCard) {
        std::ranges::sort(cards, std::greater(), PriceOf);
    } else {
        for (size_t left = cards.size(); left > 1; --left)
            std::swap(cards[left - 1], cards[static_cast<size_t>(whim.Value() * static_cast<float>(left))]);
    }
    // A card that is too dear ignores the tap.
    for (const Look::Control& card : cards)
        if (TakeLook().FindControl("BuyCard")) driver.Tap(card.position);
}

}  // namespace mm
