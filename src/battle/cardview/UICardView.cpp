/*
 * Shows the offer and turns the player's choice into calls on the shared budget. The view
 * registers itself there while enabled; the budget calls OpenView or RefreshOpenView, which store
 * the cards and start a step. Open brings in backdrop and title and goes on to Spin, Spin ends by
 * setting isChoosing, and Close logs the choice and resumes the battle. One step runs at a time,
 * and purchases and ad rewards count only while isChoosing is set.
 */
#include "battle/cardview/UICardView.h"

#include <fmt/core.h>

#include "ads/IAAController.h"
#include "battle/scene/GamePlayTracker.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "flow/GameCommand.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

constexpr float kTitleStart = 1331.7f, kTitleRest = 654;
constexpr float kBackdropAlpha = 0.85f;

CardEconomicController& Budget() {
    return Shared<CardEconomicController>();
}

std::string JoinIds(const CardSet& cards) {
    std::string ids;
    for (const auto& card : cards)
        ids += fmt::format("{}{}", ids.empty() ? "" : ",", card->id);
    return ids;
}

}  // namespace

void UICardView::OnEnable() {
    Budget().SetUISelectCard(this);
}

void UICardView::OnDisable() {
    Budget().SetUISelectCard(nullptr);
    // A step that is still waiting must not go on to touch a view that is switched off.
    step.Cancel();
}

void UICardView::OpenView(const CardSet& offer, const CardPools& pools, int waveIndex) {
    selectCardTrack = {.step = std::to_string(waveIndex),
                       .action_type = Feature_LEVEL_TRACK::ACTION_TYPE::_action,
                       .action_name = Feature_LEVEL_TRACK::ACTION_NAME::_prepare_skill};
    Store(offer, pools);
    // Reset here and not in RefreshOpenView, so the balls can be doubled once per opening, however
    // often the cards are re-rolled.
    isUseX2 = false;
    step = Open();
}

void UICardView::RefreshOpenView(const CardSet& offer, const CardPools& pools) {
    Store(offer, pools);
    step = Spin();
}

void UICardView::Store(const CardSet& offer, const CardPools& pools) {
    cards = offer;
    cardPools = pools;
    selectCardTrack.skill_list = JoinIds(cards);
}

Task<> UICardView::Open() {
    // Opened in the very frame of a pause, the blocker would lie over the pause popup for ever.
    co_await Until([] { return Time::Scale() > 0; });
    const InputBlocker blocker;
    // The table and the offers go before the backdrop comes on, or those of the last opening would
    // show during the fade.
    cardView->SetActive(false);
    buttonView->Node().SetActive(false);
    backgroundImage->Node().SetActive(true);
    backgroundImage->color = kClear;
    titleTransform->SetLocalPosition({0, kTitleStart, 0});
    co_await tween::Fade(*backgroundImage, kBackdropAlpha, 0.3f).SetEase(Ease::Linear);
    co_await tween::LocalMoveY(*titleTransform, kTitleRest, 0.55f).SetEase(Ease::OutBack);
    cardView->SetActive(true);
    co_await Spin();
}

Task<> UICardView::Spin() {
    const InputBlocker blocker;
    isChoosing = false;
    buttonView->Node().SetActive(false);
    for (size_t i = 0; i < cardElements.size(); ++i) {
        // An offer can hold fewer cards than there are elements; the spare ones are hidden.
        cardElements[i]->Node().SetActive(i < cards.size());
        if (i >= cards.size()) continue;
        pickUpSound.PlayAudioCue();
        cardElements[i]->SetUp(*cards[i], cardPools, Budget().EconomicScore(),
                               Bind(*this, &UICardView::OnClick_Card));
    }
    RefreshPrices();

    co_await Until([this] {
        return std::none_of(cardElements.begin(), cardElements.end(),
                            [](const auto& card) { return card->IsScrolling(); });
    });
    // Gives the faces time to come in, which takes 0.4 s.
    co_await Seconds(0.65);
    for (const auto& element : cardElements)
        element->EnableClick();
    buttonView->alpha = 0;
    buttonView->Node().SetActive(true);
    co_await tween::Fade(*buttonView, 1, 0.2f);
    // Last, so that no choice counts before the offers are fully visible.
    isChoosing = true;
}

// Also runs after the balls were doubled, when cards may have become affordable. With 100 balls
// and cards at 30, 40 and 50, the total is 120: Get All is disabled and shows 100/120.
void UICardView::RefreshPrices() {
    const int budget = Budget().EconomicScore();
    int total = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        cardElements.at(i)->UpdateCost(budget);
        total += cards[i]->Cost();
    }
    x2Button->Node().SetActive(!isUseX2);
    x2Text->SetText(fmt::format("<sprite=1>+{0} <sprite=0>", Budget().MiniGameScore()));
    getAllButton->SetInteractable(budget >= total);
    getAllText->SetText(
        budget >= total ? "<sprite=1>Get All"
                        : fmt::format("Get All\n(<sprite=0><color=#FF3333>{0}</color>/{1})", budget, total));
}

void UICardView::OnClick_Card(CardModifier& card) {
    // EnableClick opens the button of every card whatever its price, so the budget decides here.
    if (!isChoosing || !Budget().CanBuy(card)) return;
    Budget().Buy(card);
    step = Close({card});
}

void UICardView::OnClick_GetAll() {
    OfferAd("get_all", "get_all,", [this] {
        Budget().GetAll(cards);
        step = Close(cards);
    });
}

void UICardView::OnClick_x2Ball() {
    OfferAd("x2_ball", "x2,", [this] {
        Budget().DoubleBall();
        isUseX2 = true;
        RefreshPrices();
    });
}

void UICardView::OnClick_ReRoll() {
    // The budget answers through RefreshOpenView, which replaces the step with a new spin.
    OfferAd("re_roll", "reRoll,", [] { Budget().RefreshCarView(); });
}

void UICardView::OfferAd(const std::string& placement, std::string_view trackedAs,
                         std::function<void()> reward) {
    // A reward that comes after a card was bought must not resume the battle a second time.
    const auto onEarned = [=, this] {
        if (!isChoosing) return;
        // Adds up over the whole opening: doubling and then re-rolling gives "x2,reRoll,".
        selectCardTrack.button += trackedAs;
        reward();
    };
    IAAController::ShowRewardAds(nullptr, Bind(*this, onEarned), placement);
}

// Takes the cards by value: the step outlives the call, and a reference to the caller's temporary
// set would dangle after the first wait.
Task<> UICardView::Close(CardSet taken) {
    // First of all, so that a second click or a late reward finds the choice already made.
    isChoosing = false;
    pickSound.PlayAudioCue();
    {
        // Lives only to the end of this block, so input is free again before the battle goes on.
        const InputBlocker blocker;
        for (size_t i = cards.size(); i-- > 0;)
            cardElements[i]->Selected(taken);
        tween::Fade(*buttonView, 0, 0.15f);
        co_await Seconds(0.4);
    }
    selectCardTrack.skill = JoinIds(taken);
    // The purchase was paid before Close began, so this is what is left after it.
    selectCardTrack.ball_remain = std::to_string(Budget().EconomicScore());
    selectCardTrack.level = std::to_string(GamePlayTracker::CurrentChapter());
    TrackerManager::LogEvent(selectCardTrack);
    backgroundImage->Node().SetActive(false);
    // Comes last, when the choice is logged and the view is hidden.
    Budget().ContinueGame();
}

}  // namespace mm
