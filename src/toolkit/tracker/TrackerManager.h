#pragma once

#include <boost/describe/members.hpp>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "services/analytics/AnalyticsSdk.h"
#include "toolkit/tracker/TrackerEvents.h"

namespace mm {

// Each enumerator is the name under which the property is sent.
BOOST_DEFINE_ENUM_CLASS(USER_PROPERTIES_TYPE, unlock_level, hard_currency_current, soft_currency_current,
                        monet_iap, status_internet, monet_reward_impression, monet_inter_impression,
                        device_ram, device_chip, device_capacity, device_dpi, monet_iap_value)

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    std::string value;
};

enum class ML_EVENT_TYPE { fs_force_ad_success_5, fs_force_ad_success_8 };

// The fields of an event record that are set, in the record's order.
template <class Record>
std::vector<AnalyticsParameter> ToParameters(const Record& record) {
    using namespace boost::describe;
    std::vector<AnalyticsParameter> parameters;
    boost::mp11::mp_for_each<describe_members<Record, mod_public>>([&](auto member) {
        const auto& field = record.*member.pointer;
        std::string text;
        if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(field)>>)
            text = EnumName(field);
        else
            text = field;
        if (!text.empty()) parameters.push_back({member.name, std::move(text)});
    });
    return parameters;
}

// The gate in front of the analytics SDK. Until the SDK is ready, what is handed in is dropped.
//
//     TrackerManager::LogEvent(Feature_UI_TRACK{.placement = "home", .button_name = "play"});
namespace TrackerManager {

bool IsReady();
// Raised once, when the gate opens. Whoever subscribes later is never called: test IsReady first.
Event<>& OnAnalyticsReady();
// Opens the gate for the rest of the launch.
void NotifyAnalyticsReadyEvent();

void LogEventAnalytics(std::string_view name, std::span<const AnalyticsParameter> parameters = {});
inline void LogEventML(std::string_view name) {
    LogEventAnalytics(name);
}
template <class Record>
void LogEvent(const Record& record) {
    if (IsReady()) LogEventAnalytics(Record::kName, ToParameters(record));
}

void SetUserProperties(const USER_PROPERTIES& property);

}  // namespace TrackerManager
}  // namespace mm
