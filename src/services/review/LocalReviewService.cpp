/*
 * Plays the two steps of a store review without a store. A request hands out a numbered ticket,
 * and a launch spends it and shows a toast. The setting can make either step fail.
 */
#include "services/review/LocalReviewService.h"

#include "engine/assets/Settings.h"
#include "engine/device/Devices.h"
#include "services/overlay/LocalToast.h"

namespace mm {
namespace {

constexpr double kAnswerSeconds = 0.1;

}  // namespace

LocalReviewService::LocalReviewService() : behaviour(Settings()["review"]["flow"].Or(Behaviour::Succeed)) {}

Task<std::optional<ReviewTicket>> LocalReviewService::RequestReviewFlow() {
    co_await RealSeconds(kAnswerSeconds);
    // Leaves before the assignment below, so a failed request does not void an earlier ticket.
    if (behaviour == Behaviour::FailRequest || !Os().IsNetworkReachable()) co_return std::nullopt;
    co_return validTicket = ReviewTicket{++ticketCount};
}

Task<bool> LocalReviewService::LaunchReviewFlow(ReviewTicket ticket) {
    co_await RealSeconds(kAnswerSeconds);
    // The exchange runs first and clears the ticket on every launch, even a failing one. With
    // ticket 2 the newest, launching 1 returns false and uses up 2 as well.
    if (std::exchange(validTicket, std::nullopt) != ticket || behaviour == Behaviour::FailLaunch)
        co_return false;
    ShowLocalToast("Placeholder for the store's review form");
    co_return true;
}

}  // namespace mm
