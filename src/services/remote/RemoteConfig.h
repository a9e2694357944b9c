#pragma once

#include <string>
#include <string_view>

#include "engine/task/Task.h"

namespace mm {

// How a fetch of the remote values ended.
struct RemoteFetch {
    enum class Outcome { Completed, Canceled, Faulted };
    enum class Status { Success, Pending, Throttled, Error };

    // Of the call, and of the values that it was to bring.
    Outcome outcome = Outcome::Completed;
    Status status = Status::Success;
    // Seconds since 1970 in UTC.
    double fetchTime = 0;
    double throttledEndTime = 0;
};

// Texts that can be changed from afar without a new version of the game: Shared<IRemoteConfig>().
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Values that are younger than the cache age are not fetched again.
    virtual Task<RemoteFetch> Fetch(double cacheAgeSeconds) = 0;
    // Makes the fetched values those that GetValue reads.
    virtual Task<> Activate() = 0;
    // Empty for a key without a value.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace mm
