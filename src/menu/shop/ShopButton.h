#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "model/economy/StoreConfig.h"
#include "toolkit/time/DateTimeUtilities.h"
#include "toolkit/widgets/ExButton.h"

namespace mm {

// An entry of the shop.
class ShopButton : public ExButton {
public:
    virtual void OnClick_Event() = 0;

protected:
    void OnCreate() override;
};

// Sells its reward for gems.
class GemShopButton final : public ShopButton {
public:
    int gemNeed = 0;
    EconomicContent contentReward;
    Ref<Label> amountText;
    Ref<Label> priceText;

    void OnClick_Event() override;

private:
    void OnCreate() override;
};

// What an entry remembers of its daily quota, in the preferences.
struct AdsShopValue {
    // The UTC midnight after the last claim.
    Timestamp lastTimeReward = 0;
    int rewardCount = 0;
};

// Gives its reward for a rewarded ad, a few times a day. The quota resets only as the entry is created.
class AdsShopButton : public ShopButton {
public:
    std::string prefKey;
    int maxRewardCount = 0;
    Ref<Label> amountText;
    Ref<Label> priceText;
    // Raised when the entry stops offering the ad, and as it is created when it has stopped already.
    Event<> onQuotaUsedUp;

    void OnClick_Event() final;

protected:
    virtual void SetAmount() = 0;
    virtual void RewardByAds() = 0;
    // What the entry shows and does once its quota is used up.
    virtual void SetPrice() = 0;
    virtual void RewardByDefault() = 0;

private:
    void OnCreate() final;
    int ClaimsLeft() const { return maxRewardCount - adsShopValue.rewardCount; }
    void SetPriceData();
    void UpdatePrefs();

    AdsShopValue adsShopValue;
};

// Beyond its quota it sells for gems.
class GemAdsShopButton final : public AdsShopButton {
public:
    int gemNeed = 0;
    EconomicContent contentReward;

private:
    void SetAmount() override;
    void RewardByAds() override;
    void SetPrice() override;
    void RewardByDefault() override;
};

// Gives the item of a store entry. Beyond its quota it is sold out.
class IAPAdsShopButton final : public AdsShopButton {
public:
    StoreConfig config;

private:
    void SetAmount() override;
    void RewardByAds() override;
    void SetPrice() override;
    void RewardByDefault() override {}
};

// Hands out coins as a purchase would. It asks no price, so the shop's page has none.
class ShopFinanceButton final : public ShopButton {
public:
    static constexpr int kCoins = 100;

    void OnClick_Event() override;
};

// A price in gems, as a label shows it.
std::string GemPriceText(int gems);
// Takes the gems, or tells the player that there are too few.
bool PayGems(int gems, std::string_view reason);

}  // namespace mm
