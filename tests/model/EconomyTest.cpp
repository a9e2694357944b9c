/*
 * Checks how currency, rewards and chests change the player's data, and what is shown, saved and
 * reported on the way. Tests act through the wallet and the event channels, then read the same
 * shared data those write to. Granting, showing and saving are separate steps, so several tests
 * look at their order as well as at the result.
 */
#include "model/economy/EconomicEventChannel.h"
#include "model/economy/GachaEventChannel.h"
#include "support/ModelTest.h"
#include "support/RecordingAnalytics.h"
#include "toolkit/tracker/TrackerManager.h"

namespace mm {
namespace {

namespace Packed = DataUtility::Inventory;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;
using enum ResourcesType;

// Is an Object so that subscriptions can be tied to it. The game is loaded first, which gives a
// wallet of 100 coins and one rare key.
struct Economy : ModelTest, Object {
    Economy() { LoadGame(); }

    // The rarity of the one piece that the chest gives.
    static GearRarity Open(GachaChestType chest) {
        // The inventory is emptied so that entry 0 can only be the new piece. For gear, the level
        // part of a packed entry holds the rarity.
        Progress().Inventory.gearIds.clear();
        Shared<GachaEventChannel>().GachaChest(chest).Detach();
        return static_cast<GearRarity>(Packed::Level(Progress().Inventory.gearIds.at(0)));
    }

    EconomicEventChannel& channel = Shared<EconomicEventChannel>();
    int& pity = Shared<PlayerData>().Value().currentEpicHardPity;
};

// Refused changes raise no event, so two amounts are shown: 100 - 40 = 60, and then the largest
// int, where a plain sum would have overflowed.
TEST_F(Economy, TheWalletRefusesWhatItCannotPayAndNeverWraps) {
    std::vector<int> shown;
    Wallet().OnResourcesDataChange.Subscribe(*this,
                                             [&](ResourcesType, int amount) { shown.push_back(amount); });
    EXPECT_FALSE(Wallet().DecreaseResources(Coin, 101, "shop"));
    EXPECT_FALSE(Wallet().DecreaseResources(Coin, -1, "shop"));
    EXPECT_FALSE(Wallet().IncreaseResources(Coin, -1, "shop"));
    EXPECT_TRUE(Wallet().DecreaseResources(Coin, 40, "shop"));
    EXPECT_TRUE(Wallet().IncreaseResources(Coin, INT32_MAX, "shop"));
    EXPECT_THAT(shown, ElementsAre(60, INT32_MAX));
}

TEST_F(Economy, ChangesAreReportedAndTheStartingWalletOnce) {
    RecordingAnalytics& sdk = RecordingAnalytics::Install();
    Wallet().IncreaseResources(Coin, 1, "lost");
    TrackerManager::NotifyAnalyticsReadyEvent();
    // Drops whatever was recorded up to this point, so the list below starts after analytics
    // became ready.
    sdk.Take();

    // A change of zero gems is still reported, while experience has no line of its own. The
    // starting amounts appear once, ahead of the key that is spent, and show 100 coins although
    // one more was added before.
    Wallet().DecreaseResources(Gem, 0, "shop");
    Wallet().IncreaseResources(Exp, 500, "RPG End");
    Wallet().DecreaseResources(RareKey, 1, "gacha_chest");
    EXPECT_THAT(sdk.Take(),
                ElementsAre("hard_currency action_name=_out currency=gem action_type=_action placement=shop "
                            "group_placement=resource value=0",
                            "soft_currency value=100 placement=init group_placement=init action_name=_in "
                            "action_type=_action currency=Coin",
                            "soft_currency value=1 placement=init group_placement=init action_name=_in "
                            "action_type=_action currency=RareKey",
                            "soft_currency value=1 placement=gacha_chest group_placement=resource "
                            "action_name=_out action_type=_action currency=RareKey"));
}

TEST_F(Economy, ARewardIsGrantedAtOnceAndShownWhenItsKeyRuns) {
    std::vector<int> shown;
    Wallet().OnResourcesDataChange.Subscribe(*this, [] { FAIL(); });
    // Both counters are asked about each change and fill in a key only for their own currency. The
    // coin reward therefore has two keys, the gem counter's empty one and then the coin counter's.
    for (ResourcesType counter : {Gem, Coin})
        Wallet().GetResourcesUpdateKey.Subscribe(
            *this, [&, counter](ResourcesType type, int from, int to, UIUpdateKey& key) {
                if (type == counter) key = [&, from, to](auto) { shown = {from, to}; };
            });

    const std::vector<EconomicContent> contents{
        {ItemType::Coin, 200}, {ItemType::Design, 50, "2"},           {ItemType::Key, 1, "rare"},
        {ItemType::Key, 3},    {ItemType::HeroFragment, 9, "818002"}, {ItemType::RemoveAds}};
    const auto keys = channel.Rewards("daily", contents);
    // The data is already changed while no key has run: 100 + 200 coins, 1 + 1 rare keys and 3
    // plain ones.
    EXPECT_THAT(Wallet().values.byType, ElementsAre(300, 0, 0, 2, 3));
    EXPECT_EQ(Progress().Inventory.designs[2], 50);
    EXPECT_EQ(Progress().Inventory.heroes.back(), Packed::Create(818002, 0, 9));
    EXPECT_TRUE(Shared<InfoData>().Value().removeAds);

    ASSERT_THAT(keys, SizeIs(contents.size()));
    EXPECT_THAT(keys[1], IsEmpty());
    EXPECT_FALSE(keys[0].at(0));
    // Running the key is what moves the counter. It replays the range noted at the time of the
    // grant, from 100 to 300.
    keys[0].at(1)(0.5f);
    EXPECT_THAT(shown, ElementsAre(100, 300));
}

TEST_F(Economy, ARewardWithAPopupIsSavedFirstAndABadOneNotAtAll) {
    // The good gem reward beside each bad one must not be kept either, so the contents are judged
    // before anything is stored. A design's slot must be a whole number in range: 6 is too high
    // and 2x is not a number.
    for (const EconomicContent& bad : std::vector<EconomicContent>{
             {ItemType::PowerUp, 1}, {ItemType::Design, 1, "6"}, {ItemType::Design, 1, "2x"}})
        EXPECT_THROW(channel.OpenPopupReward("shop", RewardType::None, {bad, {ItemType::Gem, 1}}),
                     std::logic_error);
    EXPECT_EQ(StoredSave(), "");

    channel.OpenPopupReward("shop", RewardType::None, {{ItemType::Gem, 7}});
    EXPECT_THAT(StoredSave(), HasSubstr(R"("Gem":7)"));
}

TEST_F(Economy, EveryTenthSpecialChestIsEpicWhateverLuckCameBetween) {
    std::map<GearRarity, int> rolled;
    for (int opening = 1; opening <= 400; ++opening) {
        const GearRarity rarity = Open(GachaChestType::Special);
        // The count goes up with each special chest and returns to 0 on the tenth. An epic won by
        // luck earlier does not reset it.
        ASSERT_EQ(pity, opening % 10);
        if (pity == 0)
            EXPECT_EQ(rarity, GearRarity::Epic);
        else
            ++rolled[rarity];
    }
    // Of 400 chests, 40 are the certain epics and 360 are rolled. At 60% and 5% that makes about
    // 216 uncommon and 18 epic pieces, with room for chance.
    EXPECT_THAT(rolled, SizeIs(3));
    EXPECT_NEAR(rolled[GearRarity::Uncommon], 360 * 0.6, 35);
    EXPECT_NEAR(rolled[GearRarity::Epic], 360 * 0.05, 15);
    EXPECT_TRUE(Shared<InfoData>().Value().needShowPopupRate);
}

TEST_F(Economy, OtherChestsLeaveThePityCountAlone) {
    for (int opening = 0; opening < 30; ++opening)
        EXPECT_LE(Open(GachaChestType::Normal), GearRarity::Uncommon);

    Progress().Inventory.gearIds.clear();
    // With the rarity given by the caller, a special chest leaves the count at 0 and does not ask
    // for a rating. Equal pieces share an entry, so copies are summed from the quantities.
    Shared<GachaEventChannel>().Gacha(GachaChestType::Special, GearRarity::Epic, 40).Detach();
    int copies = 0;
    for (std::int64_t entry : Progress().Inventory.gearIds) {
        EXPECT_EQ(Packed::Level(entry), static_cast<int>(GearRarity::Epic));
        EXPECT_THAT(StoredSave(), HasSubstr(std::to_string(entry)));
        copies += Packed::Quantity(entry);
    }
    EXPECT_EQ(copies, 40);
    EXPECT_EQ(pity, 0);
    EXPECT_FALSE(Shared<InfoData>().Value().needShowPopupRate);
}

TEST_F(Economy, TheDailyRewardOpensAtMidnightFourteenTimes) {
    constexpr double kHalfADay = 12 * 3600;
    DailyRewardData daily;
    // The clock starts at noon, so this stops two seconds before midnight. Three seconds after the
    // first reward a new day has begun, which shows that the date counts and not the hours passed.
    Time::Advance(kHalfADay - 2);
    for (int day = 0; day < DailyRewardData::kDays; ++day) {
        ASSERT_TRUE(daily.CanReward()) << day;
        daily.Reward();
        EXPECT_FALSE(daily.CanReward());
        Time::Advance(day == 0 ? 3 : 2 * kHalfADay);
    }
    EXPECT_FALSE(daily.CanReward());
}

}  // namespace
}  // namespace mm
