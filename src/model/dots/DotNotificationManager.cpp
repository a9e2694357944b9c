/*
 * Keeps the list of red dots that are on, with at most one entry added for each kind, and tells
 * listeners about changes. Show and Hide change only the list in memory; Save has to be called to
 * store it.
 */
#include "model/dots/DotNotificationManager.h"

#include <algorithm>

#include "model/save/PrefsDataUtilities.h"

namespace mm {

BOOST_DESCRIBE_STRUCT(DotData, (), (type, value))

void DotNotificationManager::Initialization() {
    dotData = PrefsDataUtilities::Load<std::vector<DotData>>(k_PrefPath).value_or(std::vector<DotData>());
}

void DotNotificationManager::Save() const {
    Prefs().SetString(k_PrefPath, RecordJson::ToText(dotData));
}

void DotNotificationManager::Show(DotNotificationType type, int value) {
    if (const auto found = std::ranges::find(dotData, type, &DotData::type); found != dotData.end())
        found->value = value;
    else
        dotData.push_back({type, value});
    // Also raised when the dot was on already, as its value may be new. Hide stays silent when
    // there was nothing to remove.
    OnChanged.Raise(type, true);
}

void DotNotificationManager::Hide(DotNotificationType type) {
    if (std::erase_if(dotData, [type](const DotData& dot) { return dot.type == type; }) > 0)
        OnChanged.Raise(type, false);
}

std::optional<DotData> DotNotificationManager::GetData(DotNotificationType type) const {
    const auto found = std::ranges::find(dotData, type, &DotData::type);
    return found == dotData.end() ? std::nullopt : std::optional(*found);
}

}  // namespace mm
