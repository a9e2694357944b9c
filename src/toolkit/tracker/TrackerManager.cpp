/*
 * Holds back analytics calls until the SDK reports ready; one shared Gate keeps that state and the
 * event that announces it.
 */
#include "toolkit/tracker/TrackerManager.h"

#include "engine/core/Shared.h"
#include "engine/device/Devices.h"

namespace mm::TrackerManager {
namespace {

struct Gate {
    bool isOpen = false;
    Event<> opened;
};

}  // namespace

bool IsReady() {
    return Shared<Gate>().isOpen;
}

Event<>& OnAnalyticsReady() {
    return Shared<Gate>().opened;
}

void NotifyAnalyticsReadyEvent() {
    Gate& gate = Shared<Gate>();
    // Only the first call gets past this line, so the user id is set once.
    if (std::exchange(gate.isOpen, true)) return;
    Shared<IAnalyticsSdk>().SetUserId(Os().DeviceId());
    // Raised after the gate is open and the id is set, so subscribers can log at once.
    std::exchange(gate.opened, {}).Raise();
}

void LogEventAnalytics(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (IsReady()) Shared<IAnalyticsSdk>().LogEvent(name, parameters);
}

void SetUserProperties(const USER_PROPERTIES& property) {
    if (!IsReady()) return;
    Shared<IAnalyticsSdk>().SetUserProperty(EnumName(property.user_properties), property.value);
}

}  // namespace mm::TrackerManager
