#pragma once

#include <functional>

#include "balance/Career.h"

namespace mm {

// Seeds to play, shared among processes: a process holds one game at a time.
struct Seeds {
    int first = 1;
    int count = 10;
    int jobs = 3;

    // In the order of the seeds. Throws if one of them fails.
    std::vector<Runs> Play(const std::function<Runs(std::uint32_t seed)>& play) const;
};

}  // namespace mm
