#pragma once

#include <array>
#include <optional>

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "flow/views/RoutemarkUICanvas.h"
#include "services/review/ReviewService.h"
#include "toolkit/widgets/ExImage.h"

namespace mm {

// Asks for one to five stars. Four or five go on to the store's review, or failing that to the store's page.
class PopupRateView final : public RoutemarkUICanvas {
public:
    static constexpr int kStarCount = 5;

    // Plays a result clip, which calls OnChangeView while the texts are out of sight.
    Ref<ClipPlayer> popupAnimation;
    std::array<Ref<ExToggleImage>, kStarCount> stars;
    Ref<Label> title, content;
    // Raised once, when the stars have been chosen.
    Event<> onRated;

    void OnClickStar(int value);
    void OnChangeView();
    void RateAndReview();

    void OnActive() override;
    // Closes the popup only once it has its rating.
    void OnKeyBack() override;

private:
    enum class State { Normal, Thanks, Feedback };

    Task<> RequestReview();
    Task<> LaunchReview();

    State state = State::Normal;
    std::optional<ReviewTicket> playReviewInfo;
    Task<> request, launch;
};

void BuildPopupRate(SceneObject& root);

}  // namespace mm
