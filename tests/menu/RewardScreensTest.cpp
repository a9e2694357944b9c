/*
 * Claims daily rewards, opens chests and presses shop buttons, then checks the wallet, the stored
 * save and the effects on screen. Popups are opened by commands and fetched with Await once they
 * are live, while the shop buttons are created directly. The chest that fails runs on the plain
 * ModelTest, where its one piece of gear throws on loading, to show that the payment comes back.
 */
#include "engine/ui/Canvas.h"
#include "flow/GameCommand.h"
#include "menu/ScreensTest.h"
#include "menu/chest/PopupGachaView.h"
#include "menu/daily/DailyRewards.h"
#include "menu/daily/PopupDailyRewardView.h"
#include "menu/shop/ShopButton.h"
#include "menu/shop/ShopChestButton.h"
#include "model/dots/DotNotificationManager.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using enum GearRarity;
using testing::Each, testing::ElementsAre, testing::HasSubstr;

using RewardScreens = ScreensTest;

TEST_F(RewardScreens, AClaimIsOnTheDiskWithItsRewardAndASecondTapClaimsNothing) {
    GameCommand::Add<PopupDailyRewardElement>().Build();
    auto& popup = Await<PopupDailyRewardView>();
    DailyRewardData& claims = Shared<PlayerData>().Value().dailyReward;

    // Coins alone, and coins with a chest.
    for (const auto& [claimed, coins] : {std::pair{0, 300}, std::pair{7, 550}}) {
        // Assigning a whole record also resets the fields not named here, so nothing left by the
        // first claim can hold up the second round.
        claims = {.dailyRewarded = claimed};
        Shared<DotNotificationManager>().Show(DotNotificationType::DailyReward);
        popup.Reward();
        RunFrames(3);
        // The popup is still there three frames after the claim, and this tap must change neither
        // the coins nor the count.
        popup.Reward();
        RunFrames(3);
        EXPECT_EQ(Wallet().GetValue(ResourcesType::Coin), coins);
        // Reading the stored text proves that the reward and the count were saved together; a
        // claim kept only in memory would fail here.
        EXPECT_THAT(StoredSave(), HasSubstr("\"Coin\":" + std::to_string(coins)));
        EXPECT_THAT(StoredSave(), HasSubstr("\"dailyRewarded\":" + std::to_string(claimed + 1)));
        EXPECT_FALSE(Shared<DotNotificationManager>().GetData(DotNotificationType::DailyReward));
    }
}

TEST(DailyRewards, TheSeventhDayDoubledAddsGemsInPlaceOfMorePieces) {
    const EconomicContent pieces{ItemType::HeroFragment, 50, "818002"};
    // Days count from 0, so 6 is the seventh. A factor of 2 leaves the 50 pieces as they are and
    // adds 300 gems.
    EXPECT_THAT(RewardOfDay(6, 1).contents, ElementsAre(pieces));
    EXPECT_THAT(RewardOfDay(6, 2).contents, ElementsAre(pieces, EconomicContent{ItemType::Gem, 300}));
}

TEST_F(RewardScreens, EachPieceOfAChestGetsTheEffectsOfItsRarityAndThenAllLineUp) {
    const std::vector rarities{Divine, Rare, Legendary, Epic};
    // The same bow four times, so that any difference in the effects comes from the rarity alone.
    const Ref<Gear> bow = Authored<Gear>(510101);
    GameCommand::Add<PopupGachaElement>()
        .ActiveData({GachaChestType::Normal, std::vector(rarities.size(), bow), rarities})
        .Build();
    auto& popup = Await<PopupGachaView>();
    const auto pieces = popup.itemContainer->FindAllInChildren<ItemGachaView>();
    ASSERT_EQ(pieces.size(), rarities.size());
    EXPECT_FALSE(popup.backgrounds[0]->IsActive());
    EXPECT_TRUE(popup.backgrounds[1]->IsActive());

    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const ItemGachaView& piece = *pieces[i];
        const bool isSpecial = rarities[i] != Rare;
        ASSERT_TRUE(RunUntil([&] { return piece.IsLive(); }, 3));
        RunFrames(2);
        // Pieces are shown one by one: the one before must have gone and the next must not have
        // come.
        EXPECT_EQ(std::ranges::count_if(pieces, &ItemGachaView::IsLive), 1);
        EXPECT_LT(glm::distance(piece.container->Position(), popup.point->Position()), 0.1f);
        // Each with a bool checks both ways: all three effects are live for a special piece and
        // none for a Rare one. The Rare piece follows a Divine one, so an effect left running
        // would be caught.
        EXPECT_THAT((std::array{popup.openChestSpecialEffect->IsLive(),
                                popup.highlightSpecialEffect->IsLive(), piece.effectImage->IsLive()}),
                    Each(isSpecial));
        EXPECT_THAT((std::array{popup.specialLegendary->IsActive(), piece.legendaryParticle->IsLive()}),
                    Each(rarities[i] == Legendary));
        EXPECT_THAT((std::array{popup.specialDivine->IsActive(), piece.divineParticle->IsLive()}),
                    Each(rarities[i] == Divine));
        if (isSpecial) EXPECT_EQ(piece.effectImage->color, theme::RarityColor(rarities[i]));
        EXPECT_FALSE(popup.tapToClose->IsLive());
    }

    // The prompt to close appears only after the last piece, when all of them are shown together.
    ASSERT_TRUE(RunUntil([&] { return popup.tapToClose->IsLive(); }, 2));
    for (const ItemGachaView* piece : pieces) {
        EXPECT_TRUE(piece->IsLive());
        // Each container is back at the origin of its own place, having been at the shared point
        // while it was revealed.
        EXPECT_LT(glm::length(piece->container->LocalPosition()), 0.1f);
    }
}

TEST_F(RewardScreens, TheFinanceButtonGrantsItsCoins) {
    // The button needs no shop around it, and its 100 coins come on top of the starting amount.
    NewObject().Add<ShopFinanceButton>().onClick.Raise();
    EXPECT_EQ(Wallet().GetValue(ResourcesType::Coin), PlayerResources::COIN_INIT + 100);
}

// With no content but one piece of gear that will not load.
using BrokenChest = ModelTest;

TEST_F(BrokenChest, GivesBackItsKeyOrItsGemsAndLiftsTheBlocker) {
    // The loader throws only when the gear is asked for, which lets the chest take its payment
    // first.
    Shared<AssetStore>().Register("1", []() -> std::unique_ptr<Asset> { throw AssetError("no such gear"); },
                                  {RPGIdentityDataUtility::GearLabel});
    Instantiate(NewObject(), "Overlays", [](SceneObject& root) {
        root.Add<Canvas>();
        root.Add<Image>();
        root.Add<LoadingController>().controllers = {
            root.AddChild("Transparent", false).Add<DisplayLoading>()};
    });
    auto& chest = Instantiate(NewObject(), "Chest", [](SceneObject& root) -> ShopChestButton& {
        auto& button = root.Add<ShopChestButton>();
        button.gemNeed = 60;
        button.priceText = theme::Text(root, "");
        return button;
    });

    for (const int keys : {1, 0}) {
        Wallet().values[ResourcesType::RareKey] = keys;
        Wallet().values[ResourcesType::Gem] = 70;
        chest.OnClick_Event();
        EXPECT_TRUE(LoadingController::IsShow());
        // A key is spent before gems, so the 70 stay. Without one the price of 60 leaves 10.
        EXPECT_EQ(Wallet().GetValue(ResourcesType::Gem), keys > 0 ? 70 : 10);

        RunFrames(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such gear")));
        // The blocker must lift after a failure too, or the screen would take no more input.
        // Whichever payment was made, key or gems, is back at its starting value.
        EXPECT_FALSE(LoadingController::IsShow());
        EXPECT_EQ(Wallet().GetValue(ResourcesType::RareKey), keys);
        EXPECT_EQ(Wallet().GetValue(ResourcesType::Gem), 70);
    }
}

}  // namespace
}  // namespace mm
