/*
 * Runs the shop entries that pay out for gems, for a rewarded ad or at no price. The base class
 * subscribes the click to the virtual OnClick_Event, so an override of OnCreate must call the base
 * one. AdsShopButton keeps the daily quota and leaves the amount, the reward and what follows the
 * quota to its subclasses. Rewards are handed out through the reward popup of the economy channel.
 */
#include "menu/shop/ShopButton.h"

#include <fmt/core.h>

#include "ads/IAAController.h"
#include "model/economy/EconomicEventChannel.h"
#include "model/save/PrefsDataUtilities.h"
#include "model/save/UserData.h"
#include "toolkit/text/IntegerText.h"
#include "toolkit/time/Clock.h"
#include "widgets/toast/ToastManager.h"

namespace mm {

// Describes the fields to Boost.Describe. A field added to the struct has to be listed here too,
// or code that walks the description will miss it.
BOOST_DESCRIBE_STRUCT(AdsShopValue, (), (lastTimeReward, rewardCount))

namespace {

constexpr const char* kPlacement = "shop";

void Grant(const EconomicContent& content) {
    Shared<EconomicEventChannel>().OpenPopupReward(kPlacement, RewardType::None, {content});
}

void Sell(const EconomicContent& content, int gems) {
    // Nothing is granted unless the gems were taken; PayGems tells the player when they were not.
    if (PayGems(gems, kPlacement)) Grant(content);
}

}  // namespace

std::string GemPriceText(int gems) {
    return fmt::format("<sprite=10> {}", gems);
}

bool PayGems(int gems, std::string_view reason) {
    if (Shared<PlayerData>().GetPlayerResources().DecreaseResources(ResourcesType::Gem, gems, reason))
        return true;
    ToastManager::Dynamic("Not Enough Gem", AudioType::NotEnough);
    return false;
}

void ShopButton::OnCreate() {
    ExButton::OnCreate();
    onClick.Subscribe(*this, &ShopButton::OnClick_Event);
}

void GemShopButton::OnCreate() {
    ShopButton::OnCreate();
    priceText->SetText(GemPriceText(gemNeed));
    IntegerText::SetText(*amountText, contentReward.amount);
}

void GemShopButton::OnClick_Event() {
    Sell(contentReward, gemNeed);
}

void AdsShopButton::OnCreate() {
    ShopButton::OnCreate();
    adsShopValue = PrefsDataUtilities::Load<AdsShopValue>(prefKey).value_or(AdsShopValue{});
    // The stamp is the midnight that ends the day of the last claim. After a claim on Monday at
    // 15:00 it is Tuesday 00:00, so an entry created on Monday evening keeps its count and one
    // created on Tuesday morning starts from 0. A negative count is also set to 0.
    if (adsShopValue.lastTimeReward < Clock::UtcStamp() || adsShopValue.rewardCount < 0)
        adsShopValue.rewardCount = 0;
    SetAmount();
    SetPriceData();
}

void AdsShopButton::OnClick_Event() {
    if (ClaimsLeft() <= 0) return RewardByDefault();
    // The claim is counted and saved before the reward is handed out.
    const auto onEarned = [this] {
        UpdatePrefs();
        RewardByAds();
    };
    IAAController::ShowRewardAds(nullptr, Bind(*this, onEarned), kPlacement);
}

void AdsShopButton::SetPriceData() {
    // With a maximum of 3 and one claim made, the label reads "Free (2/3)".
    if (ClaimsLeft() > 0) {
        priceText->SetText(fmt::format("<sprite=1> Free ({}/{})", ClaimsLeft(), maxRewardCount));
    } else {
        SetPrice();
        onQuotaUsedUp.Raise();
    }
}

void AdsShopButton::UpdatePrefs() {
    ++adsShopValue.rewardCount;
    // Every claim moves the end of the quota to the next UTC midnight, so the whole count expires
    // together.
    adsShopValue.lastTimeReward = Clock::NextUtcMidnight();
    SetPriceData();
    PrefsDataUtilities::Save(adsShopValue, prefKey);
}

void GemAdsShopButton::SetAmount() {
    IntegerText::SetText(*amountText, contentReward.amount);
}

void GemAdsShopButton::RewardByAds() {
    Grant(contentReward);
}

void GemAdsShopButton::SetPrice() {
    priceText->SetText(GemPriceText(gemNeed));
}

void GemAdsShopButton::RewardByDefault() {
    Sell(contentReward, gemNeed);
}

void IAPAdsShopButton::SetAmount() {
    // The entry uses the first item of the config; at() throws if there is none.
    IntegerText::SetText(*amountText, config.contents.at(0).amount);
}

void IAPAdsShopButton::RewardByAds() {
    Grant(config.contents.at(0));
}

void IAPAdsShopButton::SetPrice() {
    priceText->SetText("Back tomorrow");
}

void ShopFinanceButton::OnClick_Event() {
    Shared<EconomicEventChannel>().OpenPopupReward("iap", RewardType::IAPReward,
                                                   {{.type = ItemType::Coin, .amount = kCoins}});
}

}  // namespace mm
