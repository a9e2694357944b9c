/*
 * Tests how offers of three cards are drawn and paid for, with pools made by hand. The fixture
 * itself stands in for the view and for the one who gets the cards: it remembers what was shown
 * last and what was bought. As the draws are random, the selection tests gather the distinct
 * offers of many draws and compare the whole set.
 */
#include <deque>
#include <set>

#include "battle/cards/CardEconomicController.h"
#include "support/EngineTest.h"

namespace mm {
namespace {

using testing::ElementsAre;

// A card's id is the index of its pool, or kBackup.
class CardSelection : public EngineTest, public Object, public IUISelectCard, public ISelectCardModifier {
protected:
    static constexpr int kBackup = 9;

    CardSelection() {
        logic.backupCardModifiers = Cards(kBackup, {0, 0, 0});
        for (int pool = 0; pool < HeroCardPool::kPoolCount; ++pool)
            pools.push_back({Cards(pool, {3, 4, 5, 6})});
    }

    CardSet Cards(int pool, std::initializer_list<int> costs) {
        CardSet made;
        for (const int cost : costs) {
            StackCardModifier& card = cards.emplace_back();
            card.id = pool;
            card.cost = cost;
            card.value = {1};
            made.push_back(card);
        }
        return made;
    }

    // Each different offer of many, as the digits of its pools.
    std::set<std::string> Offers(SelectCardInfo info, bool sorted = false) {
        std::set<std::string> offers;
        // So many draws let rare offers turn up as well. Sorting the digits makes "211" and "112"
        // one offer.
        for (int i = 0; i < 2000; ++i) {
            std::string digits;
            for (const auto& card : logic.SelectCard(pools, info))
                digits += std::to_string(card->id);
            if (sorted) std::ranges::sort(digits);
            offers.insert(digits);
        }
        return offers;
    }

    void OpenView(const CardSet& shown, const CardPools&, int) override { offer = shown; }
    void RefreshOpenView(const CardSet& shown, const CardPools&) override { offer = shown; }
    void ApplyCard(CardModifier& card) override { bought.push_back(card); }
    void ContinueGame() override {}
    SelectCardInfo GetSelectCardInfo() const override { return {.wave = 1}; }

    CardEconomicController budget;
    // Refers into `budget`, so it must be declared after it.
    SelectCardLogic& logic = budget.selectCardLogic;
    std::deque<StackCardModifier> cards;
    CardPools pools;
    CardSet offer;
    CardSet bought;
};

TEST_F(CardSelection, BudgetWaveAndHealthChooseThePools) {
    // Several rows sit on the two sides of a limit: health of 0.69 instead of 0.7 brings in a card
    // from pools 2 to 4, and a budget of 50 instead of 49, or 200 instead of 199, moves the offers
    // up a pool.
    const struct {
        SelectCardInfo info;
        std::set<std::string> offers;
    } cases[]{
        {{49, 1, 0.7f}, {"111"}},
        {{49, 1, 0.69f}, {"112", "113", "114"}},
        {{49, 2, 0.1f}, {"111", "011"}},
        {{50, 1, 1}, {"222"}},
        {{199, 3, 0.5f}, {"223", "224"}},
        {{199, 2, 1}, {"000", "001", "002", "011", "012", "022", "111", "112", "122", "222"}},
        {{200, 1, 0.1f}, {"333", "334", "344", "444"}},
        {{200, 2, 1}, {"111", "112", "113", "122", "123", "133", "222", "223", "233", "333"}},
        {{5000000, 1, 1}, {"333", "334", "344", "444"}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(Offers(one.info, true), one.offers) << &one - cases;
}

TEST_F(CardSelection, AnOfferCostsAtMostTwiceTheBudgetAndBackupsFillItUp) {
    pools[1].cards = Cards(1, {10, 10, 10, 0});
    // Without a value it is not offered, though it is free: otherwise a budget of 14 could still
    // give three cards of pool 1.
    pools[1].cards.back().As<StackCardModifier>()->value.clear();
    // Three cards at 10 cost 30, just twice 15. Twice 14 is 28, which leaves room for two of them
    // and a backup.
    EXPECT_THAT(Offers({15, 1}), ElementsAre("111"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_THAT(Offers({14, 1}), ElementsAre("119"));
    EXPECT_THAT(TakeWarnings(), testing::Contains("GetCard() return card count is less than 3."));
}

TEST_F(CardSelection, AnOfferThatIsAllTooDearGetsAFreeCard) {
    pools[3].cards = pools[4].cards = {};
    // The cheapest card costs 3, over the budget of 2, so a backup at 0 takes one of the three
    // places, be it the first, second or third.
    EXPECT_THAT(Offers({2, 1, 0.5f}), ElementsAre("119", "192", "912"));
}

TEST_F(CardSelection, TheBudgetPaysForCardsAndCarriesTheRestOver) {
    std::vector<int> reported;
    budget.InGameBall_Channel.Subscribe(*this, [&](int balls) { reported.push_back(balls); });
    pools[1].cards = Cards(1, {4, 4, 4});
    budget.IncreaseEconomicBall(7);
    budget.OpenCardView(pools, *this, 7, 1);
    // No view is set yet, and the call leaves the score at 0.
    EXPECT_EQ(budget.MiniGameScore(), 0);

    budget.SetUISelectCard(*this);
    budget.OpenCardView(pools, *this, 7, 1);
    budget.DoubleBall();
    budget.GetAll(offer);
    EXPECT_EQ(bought, offer);
    // 7 is doubled to 14, then three cards at 4 leave 10, 6 and 2.
    EXPECT_THAT(reported, ElementsAre(7, 14, 10, 6, 2));
    EXPECT_TRUE(budget.CanBuy(2));
    EXPECT_FALSE(budget.CanBuy(*offer[0]));

    budget.IncreaseEconomicBall(48);
    budget.RefreshCarView();
    // The 2 left and 48 more make 50, where the offers move to pool 2.
    EXPECT_EQ(offer.at(0)->id, 2);
}

}  // namespace

}  // namespace mm
