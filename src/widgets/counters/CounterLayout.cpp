/*
 * Builds a counter on a hidden pill, with its icon and reward target looked up by resource type,
 * and activates it once its fields are set.
 */
#include "widgets/counters/ResourceCounter.h"
#include "widgets/rewards/RewardParticleTarget.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

struct Currency {
    const char* icon;
    std::optional<ItemType> receives;
};

// By ResourcesType. Both kinds of key are one item type, so neither counter could tell its own.
constexpr std::array kCurrencies{Currency{"icons/coin", ItemType::Coin}, Currency{"icons/gem", ItemType::Gem},
                                 Currency{"icons/exp", ItemType::Exp}, Currency{"icons/key_rare", {}},
                                 Currency{"icons/key_epic", {}}};

}  // namespace

theme::Piece<UIFinanceInformation> AddResourceCounter(SceneObject& parent, ResourcesType type) {
    // The type is the position in the table, and at() throws for a type that has no row.
    const Currency& currency = kCurrencies.at(static_cast<size_t>(type));
    auto pill = theme::Pill(parent, currency.icon, "0").Named("Counter").Hidden();
    if (currency.receives) AddRewardTarget(*pill.Node().FindChild("Icon"), *currency.receives);
    auto& counter = pill.Add<UIFinanceInformation>();
    counter.financeType = type;
    counter.amountText = pill;
    counter.offset = 96;
    counter.minWidth = 200;
    // With these numbers, text 150 wide gives 246, while 50 is raised to 200 and 300 is cut to
    // 280.
    counter.maxWidth = 280;
    // Comes last because OnEnable draws the amount at once and needs financeType and amountText.
    pill.Node().SetActive(true);
    return counter;
}

}  // namespace mm
