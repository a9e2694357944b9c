#pragma once

#include <boost/describe/enum.hpp>

#include "services/review/ReviewService.h"

namespace mm {

// Shows a placeholder for the form. The setting "review.flow" makes either step fail, and without a network
// there is no ticket.
class LocalReviewService final : public Object, public IReviewService {
public:
    enum class Behaviour { Succeed, FailRequest, FailLaunch };
    BOOST_DESCRIBE_NESTED_ENUM(Behaviour, Succeed, FailRequest, FailLaunch)

    LocalReviewService();

    Task<std::optional<ReviewTicket>> RequestReviewFlow() override;
    Task<bool> LaunchReviewFlow(ReviewTicket ticket) override;

private:
    Behaviour behaviour;
    int ticketCount = 0;
    // Only the newest ticket counts, and only once.
    std::optional<ReviewTicket> validTicket;
};

}  // namespace mm
