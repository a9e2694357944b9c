/*
 * Moves currency in and out of the wallet. Each public operation turns away bad amounts first,
 * then goes through Change, which updates the balance and reports it. Only after that do the views
 * hear of it, at once through an event or later through the keys handed to the caller.
 */
#include "model/economy/PlayerResources.h"

#include "engine/core/Math.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

// The sign goes into action_name and the size into value, so -30 is reported as _out with "30".
template <class Record>
void LogChange(std::string_view currency, int change, std::string_view placement, std::string_view group) {
    Record record;
    record.action_name = change > 0 ? Record::ACTION_NAME::_in : Record::ACTION_NAME::_out;
    record.action_type = Record::ACTION_TYPE::_action;
    record.currency = currency;
    record.placement = placement;
    record.group_placement = group;
    record.value = std::to_string(std::abs(change));
    TrackerManager::LogEvent(record);
}

void LogChange(ResourcesType type, int change, std::string_view placement, std::string_view group) {
    if (type == ResourcesType::Gem)
        LogChange<Feature_HARD_CURRENCY>("gem", change, placement, group);
    else if (type != ResourcesType::Exp)
        LogChange<Feature_SOFT_CURRENCY>(EnumName(type), change, placement, group);
}

}  // namespace

bool PlayerResources::IncreaseResources(ResourcesType type, int amount, std::string_view placement) {
    if (amount < 0) return false;
    Change(type, amount, placement);
    OnResourcesDataChange.Raise(type, values[type]);
    return true;
}

bool PlayerResources::DecreaseResources(ResourcesType type, int amount, std::string_view placement) {
    if (amount < 0 || values[type] < amount) return false;
    Change(type, -amount, placement);
    OnResourcesDataChange.Raise(type, values[type]);
    return true;
}

UIUpdateKeys PlayerResources::IncreaseResourcesWithUpdateKey(ResourcesType type, int amount,
                                                             std::string_view placement) {
    if (amount < 0) return {};
    const int before = values[type];
    Change(type, amount, placement);

    // Views are asked from last to first, but each writes to its own index, so the keys stay in
    // subscription order.
    const auto views = GetResourcesUpdateKey.Listeners();
    UIUpdateKeys keys(views.size());
    for (size_t i = views.size(); i-- > 0;)
        views[i].call(type, before, values[type], keys[i]);
    return keys;
}

void PlayerResources::Change(ResourcesType type, int change, std::string_view placement) {
    // The sum is made in double, because two large ints would overflow before ToInt could limit
    // them.
    values[type] = ToInt(static_cast<double>(values[type]) + change);
    LogChange(type, change, placement, "resource");

    // The starting amounts go out once, after the first change that finds the tracker ready. Until
    // then the flag stays false and the next change tries again.
    if (trackedInit || !TrackerManager::IsReady()) return;
    trackedInit = true;
    LogChange(ResourcesType::Coin, COIN_INIT, "init", "init");
    LogChange(ResourcesType::RareKey, RARE_KEY_INIT, "init", "init");
}

}  // namespace mm
