#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace mm {

BOOST_DEFINE_ENUM_CLASS(ResourcesType, Coin, Gem, Exp, RareKey, EpicKey)

// Lets one view show one change: counting up over that many seconds, or without them at once.
// An empty key stands for a view that does not show the currency.
using UIUpdateKey = std::function<void(std::optional<float> seconds)>;
using UIUpdateKeys = std::vector<UIUpdateKey>;

// The player's wallet. Every change is reported to analytics under its placement, and an amount stops at
// the largest int.
class PlayerResources {
public:
    static constexpr int COIN_INIT = 100, GEM_INIT = 0, EXP_INIT = 0, RARE_KEY_INIT = 1, EPIC_KEY_INIT = 0;

    struct Amounts {
        std::array<int, 5> byType{COIN_INIT, GEM_INIT, EXP_INIT, RARE_KEY_INIT, EPIC_KEY_INIT};

        int& operator[](ResourcesType type) { return byType.at(static_cast<size_t>(type)); }
        int operator[](ResourcesType type) const { return byType.at(static_cast<size_t>(type)); }
    };

    // What the save holds. Game code goes through the operations.
    Amounts values;
    bool trackedInit = false;

    // Raised with the new amount by IncreaseResources and DecreaseResources.
    Event<ResourcesType, int> OnResourcesDataChange;
    // Asks each view, with the old and the new amount, to set the key that will show the change.
    Event<ResourcesType, int, int, UIUpdateKey&> GetResourcesUpdateKey;

    int GetValue(ResourcesType type) const { return values[type]; }

    // False, and nothing happens, for a negative amount or one that the player cannot pay.
    bool IncreaseResources(ResourcesType type, int amount, std::string_view placement);
    bool DecreaseResources(ResourcesType type, int amount, std::string_view placement);
    // The views keep the old amount until their keys run. There is one key for each, in subscription order.
    UIUpdateKeys IncreaseResourcesWithUpdateKey(ResourcesType type, int amount, std::string_view placement);

private:
    void Change(ResourcesType type, int change, std::string_view placement);
};

}  // namespace mm
