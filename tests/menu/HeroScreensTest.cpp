/*
 * Feeds stored stars and pieces to the progress bar, turns the hero preview by dragging, and opens
 * a deck made of overlapping pools. Each test sets up its own data on a loaded game and then reads
 * the texts, values or child objects that come out.
 */
#include "menu/deck/PopupHeroDeckView.h"
#include "menu/heroes/HeroProgress.h"
#include "menu/preview/HeroUIGraphic.h"
#include "support/ModelTest.h"

namespace mm {
namespace {

struct HeroScreens : ModelTest {
    HeroScreens() { LoadGame(); }

    static HeroInfo& Archer() { return Authored<HeroInfo>(kDefaultHero); }
};

TEST_F(HeroScreens, TheBarFillsTowardTheUnlockOrTheNextStar) {
    struct Case {
        int star, pieces;
        const char* text;
        float bar;
        bool canUpgrade;
    };
    // The bar runs from 0.167 to 1, so 3 of 10 pieces give 0.167 + 0.833 * 0.3 = 0.4169. Beyond
    // the target it stays at 1 while the text keeps the true count, and at star 6 no upgrade is
    // left.
    for (const auto& [star, pieces, text, bar, canUpgrade] :
         {Case{0, 0, "0/10", 0.167f, false}, Case{0, 3, "3/10", 0.4169f, false},
          Case{0, 10, "10/10", 1, true}, Case{2, 10, "10/20", 0.5835f, false}, Case{5, 99, "99/80", 1, true},
          Case{6, 99, "MAX", 1, false}}) {
        Progress().Inventory.heroes = {DataUtility::Inventory::Create(kDefaultHero, star, pieces)};
        const HeroProgress progress = HeroProgress::Of(Archer());
        EXPECT_EQ(progress.BarText(), text);
        EXPECT_FLOAT_EQ(progress.BarValue(), bar) << text;
        EXPECT_EQ(progress.CanUpgrade(), canUpgrade) << text;
    }
}

TEST_F(HeroScreens, ThePreviewKeepsItsTurnUntilAnotherHeroIsShown) {
    HeroInfo& gunner = Authored<HeroInfo>(818003);
    // Empty bodies will do, since only the number of children and the way they face are read.
    for (const HeroInfo* hero : {&Archer(), &gunner})
        Shared<AssetStore>().RegisterTemplate(hero->graphic, [](SceneObject& /*body*/) {});
    HeroUIGraphic& preview = *AddHeroPreview(NewObject());
    const auto offYaw = [&](float degrees) {
        return glm::distance(preview.heroTransform->Child(0).Forward(), Euler(0, degrees, 0) * kForward);
    };

    EXPECT_TRUE(preview.CreateHero(Archer()));
    preview.OnBeginDrag({.position = {200, 0}});
    preview.OnDrag({.position = {260, 40}});
    preview.OnDrag({.position = {300, 0}});
    EXPECT_FALSE(preview.CreateHero(Archer()));
    // The drag covers 100 to the right, 60 and then 40, at 0.35 degrees each, which turns 140 into
    // 105. The detour of 40 in height has no effect, and showing the same hero again returns false
    // and keeps the turn.
    EXPECT_LT(offYaw(140 - 35), 1e-4);

    EXPECT_TRUE(preview.CreateHero(gunner));
    RunFrames();
    EXPECT_EQ(preview.heroTransform->ChildCount(), 1);
    EXPECT_LT(offYaw(140), 1e-4);
}

TEST_F(HeroScreens, TheDeckListsACardOfTwoPoolsOnce) {
    const auto& cards = Archer().heroCardPool->heroCards[0].cards;
    HeroCardPool deck;
    // The first mention of a card sets its place: 1, 0 from the first pool, then only 2 from the
    // second.
    deck.heroCards = {{{cards[1], cards[0]}}, {{cards[0], cards[2], cards[1]}}};
    auto& view = Instantiate(NewObject(), "Deck", BuildPopupHeroDeck).Get<PopupHeroDeckView>();
    view.OnActiveWithData(Ref<HeroCardPool>(deck));

    std::vector<std::string> names;
    for (const CardPreview* card : view.cardContainer->FindAllInChildren<CardPreview>())
        names.push_back(card->nameText->Text());
    EXPECT_THAT(names, testing::ElementsAre(cards[1]->cardName, cards[0]->cardName, cards[2]->cardName));
}

}  // namespace
}  // namespace mm
