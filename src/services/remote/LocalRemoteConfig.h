#pragma once

#include <boost/describe/enum.hpp>
#include <map>

#include "services/remote/RemoteConfig.h"

namespace mm {

// Serves the texts of remote-config.json in the data folder, which it reads afresh at every fetch.
// The setting "remoteConfig.fetch" decides how a fetch goes; without a network it stays pending.
class LocalRemoteConfig final : public Object, public IRemoteConfig {
public:
    enum class Behaviour { Succeed, Fail, Stall, Throttle, Cancel };
    BOOST_DESCRIBE_NESTED_ENUM(Behaviour, Succeed, Fail, Stall, Throttle, Cancel)

    LocalRemoteConfig();

    Task<RemoteFetch> Fetch(double cacheAgeSeconds) override;
    Task<> Activate() override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    bool ReadValues();

    Behaviour behaviour;
    Values fetched;
    Values active;
};

}  // namespace mm
