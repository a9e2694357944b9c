#pragma once

#include "engine/core/Files.h"
#include "services/analytics/AnalyticsSdk.h"

namespace mm {

// analytics.jsonl in the data folder: a line for each thing that a local provider would have sent.
// The launch's one is Shared<AnalyticsJournal>().
class AnalyticsJournal {
public:
    // {"kind":"event","name":"level_track","params":{"step":"0"}}
    void Write(std::string_view kind, std::string_view name, std::span<const AnalyticsParameter> parameters);
    // {"kind":"property","name":"unlock_level","value":"3"}
    void WriteValue(std::string_view kind, std::string_view name, std::string_view value);

private:
    LineFile file{DataPath("analytics.jsonl")};
};

}  // namespace mm
