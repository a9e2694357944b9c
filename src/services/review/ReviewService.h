#pragma once

#include <optional>

#include "engine/task/Task.h"

namespace mm {

// Leave to show the review form once.
enum class ReviewTicket : int {};

// The store's review form, shown over the game: Shared<IReviewService>().
class IReviewService {
public:
    virtual ~IReviewService() = default;

    // None on an error.
    virtual Task<std::optional<ReviewTicket>> RequestReviewFlow() = 0;
    // False on an error. It never tells whether the player wrote anything.
    virtual Task<bool> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

}  // namespace mm
