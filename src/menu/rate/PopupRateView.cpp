/*
 * Takes one star rating, plays the matching result clip and, for a good rating, starts the store's
 * review. The state leaves Normal with the first rating and never returns; it decides whether
 * stars count, whether the back key closes, and which texts appear. A review ticket is requested
 * as the popup opens, to be ready by the time it is needed.
 */
#include "menu/rate/PopupRateView.h"

#include "ads/IAAController.h"
#include "menu/settings/Links.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

constexpr int kLeastGoodRating = 4;

}  // namespace

void PopupRateView::OnActive() {
    RoutemarkUICanvas::OnActive();
    request = RequestReview();
}

void PopupRateView::OnKeyBack() {
    if (state != State::Normal) ReleaseCanvas();
}

void PopupRateView::OnClickStar(int value) {
    if (state != State::Normal) return;
    IAAController::DelayShowAdInterstitial();
    Shared<InfoData>().Value().rateCount = value;
    // Set before the clip plays, because OnChangeView picks its texts by the state.
    state = value >= kLeastGoodRating ? State::Thanks : State::Feedback;

    // A rating of 3 lights the stars at index 0, 1 and 2.
    for (int index = 0; const auto& star : stars)
        star->IsOn(index++ < value);
    onRated.Raise();
    popupAnimation->Play(state == State::Thanks ? "PopupRate_Thanks" : "PopupRate_Feedback");
    if (state == State::Thanks) RateAndReview();
}

void PopupRateView::OnChangeView() {
    if (state == State::Feedback) {
        title->SetText("LET US KNOW");
        content->SetText("Please let us know how we can improve your experience!!!");
    } else if (state == State::Thanks) {
        title->SetText("THANK YOU");
        content->SetText("Your satisfaction is our joy!!!");
    }
}

void PopupRateView::RateAndReview() {
    // Presses during a running launch do nothing.
    if (!launch.IsRunning()) launch = LaunchReview();
}

Task<> PopupRateView::RequestReview() {
    playReviewInfo = co_await Shared<IReviewService>().RequestReviewFlow();
}

Task<> PopupRateView::LaunchReview() {
    // With no ticket yet, the early request is dropped and a new one awaited.
    if (!playReviewInfo) {
        request.Cancel();
        co_await RequestReview();
    }
    // Takes the ticket out, so a later launch has to request another.
    const auto ticket = std::exchange(playReviewInfo, std::nullopt);
    if (!ticket || !co_await Shared<IReviewService>().LaunchReviewFlow(*ticket)) Links::OpenStorePage();
}

}  // namespace mm
