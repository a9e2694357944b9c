/*
 * Draws a placeholder ad on a canvas of its own and reports how it ended. Show creates the card,
 * builds its widgets and, for a rewarded ad, starts the countdown. The buttons and the back key
 * all lead to Close, which passes the earned flag to the content's handler. Tweens and waits use
 * real time, because the card holds game time.
 */
#include "services/overlay/AdCard.h"

#include <fmt/core.h>

#include "engine/core/Shared.h"
#include "engine/ui/Effects.h"
#include "engine/ui/UiTweens.h"

namespace mm {

using namespace overlay;

namespace {

struct CurrentCard {
    Ref<AdCard> card;
};

}  // namespace

bool AdCard::IsShowing() {
    // The reference is not cleared on closing, so the card must also be live to count as showing.
    return Shared<CurrentCard>().card && Shared<CurrentCard>().card->IsLive();
}

void AdCard::Show(Content content) {
    auto& card = NewCanvas("AdCard", Layer::Ad).Add<AdCard>();
    Shared<CurrentCard>().card = card;
    // Has to precede Build, which reads the source, the handlers and the rewarded flag. CountDown
    // in turn needs the bar and label that Build creates for a rewarded ad only.
    card.content = std::move(content);
    card.Build();
    card.Node().SetActive(true);
    if (card.content.rewarded) card.CountDown().Detach();
}

void AdCard::Build() {
    Backdrop(Node(), kWhite).Node().Add<UIGradient>().colors = {kPanel, kInk};

    SceneObject& card = Picture(Node(), "ui/panel_light", {{0, 0}, {900, 1300}}).Node();
    BuildPoster(card);
    Title(card, "Placeholder ad", 84, {{0, -170}, {800, 110}});
    Text(card, fmt::format("Standing in for {}", content.source), 40, kCream, {{0, -265}, {800, 60}});

    if (content.rewarded) {
        SceneObject& bar = Picture(card, "ui/bar_back", {{0, -400}, {740, 44}}).Node();
        progress = Picture(bar, "ui/bar_fill", {{0, 0}, {728, 32}}, kGold);
        progress->fillAmount = 0;
        status = Title(card, "", 54, {{0, -505}, {800, 80}});
    } else {
        Image& back = Picture(card, "ui/button_go", {{0, -470}, {560, 150}});
        Title(back.Node(), "Back to the game", 56, {{0, 8}, {540, 100}});
        OnTap(back, "AdBack", [this] { Close(); });
    }

    Image& close = Picture(card, "ui/button_danger", {{-40, -40}, {136, 136}, at::TopRight});
    Picture(close.Node(), "icons/close", {{0, 6}, {76, 76}});
    OnTap(close, "AdClose", [this] { Close(); });

    // The card starts slightly small and springs to full size.
    card.SetLocalScale(0.9f);
    tween::Scale(card, 1, 0.2f).SetEase(Ease::OutBack).SetRealTime();
}

void AdCard::BuildPoster(SceneObject& card) {
    constexpr float kSecondsPerTurn = 24;
    Image& poster = Picture(card, "ui/round_rect", {{0, 260}, {810, 690}}, Rgb(0x3fa9ff));
    // Clips the rays, which are wider and taller than the poster.
    poster.Node().Add<Mask>();
    OnTap(poster, "AdPoster", content.clicked);

    SceneObject& rays = Picture(poster.Node(), "ui/rays", {{0, 0}, {900, 900}}, Rgb(0xffffff, 0.45f)).Node();
    // One turn in 24 seconds is 15 degrees a second, and linear easing hides the seam between
    // loops.
    tween::Value(rays, 0.0f, 360.0f, kSecondsPerTurn,
                 [&rays](float angle) { rays.SetLocalRotation(Euler(0, 0, angle)); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetRealTime();
    Picture(poster.Node(), "icons/ad", {{0, 0}, {340, 340}}).preserveAspect = true;

    SceneObject& tag =
        Picture(poster.Node(), "ui/round_rect", {{86, -60}, {116, 66}, at::TopLeft}, kGold).Node();
    Text(tag, "AD", 44, kInk, {{0, 0}, {116, 66}});
}

void AdCard::Update() {
    // The card captures input itself, so it reads the back key from the uncaptured input.
    if (Shared<Input>().Uncaptured().WasKeyPressed(input::Key::Back)) Close();
}

Task<> AdCard::CountDown() {
    // The bar fills during the same three seconds in which the loop below shows 3, 2 and 1.
    tween::FillAmount(*progress, 1, kRewardSeconds).SetEase(Ease::Linear).SetRealTime();
    for (int left = kRewardSeconds; left > 0; --left) {
        status->SetText(fmt::format("Reward in {}", left));
        co_await RealSeconds(1);
    }
    // Set only after the full wait, so closing the card earlier reports false.
    earned = true;
    progress->color = Rgb(0x5fd35a);
    status->SetText("Reward earned! Close to collect");
}

void AdCard::Close() {
    // A tap and the back key may both ask to close; once the card is no longer live, the handler
    // is not called again.
    if (!IsLive()) return;
    Node().SetActive(false);
    Node().Destroy();
    content.closed(earned);
}

}  // namespace mm
