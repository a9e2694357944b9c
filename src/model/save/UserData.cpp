#include "model/save/UserData.h"

#include <charconv>
#include <cmath>
#include <ranges>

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

std::optional<float> ParseFinite(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));

    float number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

void InfoData::NeedShowPopupRate() {
    if (Value().rateCount <= kBestPoorRating) Value().needShowPopupRate = true;
}

void RemoteData::OverriderData(const IRemoteConfig& config) {
    RemoteRecord& values = Value();
    if (const auto ids = config.GetValue("idAdMobBidding"); !ids.empty())
        values.idAdMobBidding = SplitAtBars(ids);
    if (const auto names = config.GetValue("networkAdMob"); !names.empty())
        values.networkAdMob = SplitAtBars(names);
    values.adsInterval = ParseFinite(config.GetValue("adsInterval")).value_or(values.adsInterval);
}

}  // namespace mm
