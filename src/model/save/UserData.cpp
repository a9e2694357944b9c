/*
 * Applies remote config values to the remote record and decides when the rate popup is due.
 * OverriderData handles its keys one by one, so a missing value doesn't block the others. A list
 * that arrives replaces the old list whole, while a number is stored only after it parses.
 */
#include "model/save/UserData.h"

#include <cmath>
#include <ranges>

#include "engine/core/ParseNumber.h"
#include "services/remote/RemoteConfig.h"

namespace mm {
namespace {

constexpr int kBestPoorRating = 3;

std::vector<std::string> SplitAtBars(std::string_view text) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, '|'))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

// Blanks around the number are forgiven.
template <class Number>
void UpdateNumber(std::string_view text, Number& value) {
    // For a text of blanks alone both searches return npos: the prefix cut then empties the view,
    // and npos + 1 wraps to 0, so the suffix cut removes nothing.
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
    if (const auto number = ParseNumber<Number>(text); number && std::isfinite(*number)) value = *number;
}

}  // namespace

// Ratings 0 to 3 make the popup due, 0 being no rating yet; from 4 on the flag stays as it was.
void InfoData::NeedShowPopupRate() {
    if (Value().rateCount <= kBestPoorRating) Value().needShowPopupRate = true;
}

void RemoteData::OverriderData(const IRemoteConfig& config) {
    RemoteRecord& values = Value();
    if (const auto ids = config.GetValue("idAdMobBidding"); !ids.empty())
        values.idAdMobBidding = SplitAtBars(ids);
    if (const auto names = config.GetValue("networkAdMob"); !names.empty())
        values.networkAdMob = SplitAtBars(names);
    UpdateNumber(config.GetValue("adsInterval"), values.adsInterval);
}

void RemoteData::UpdateIntValue(const IRemoteConfig& config, std::string_view key, int& value) {
    UpdateNumber(config.GetValue(key), value);
}

}  // namespace mm
