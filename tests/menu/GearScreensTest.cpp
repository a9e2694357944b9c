/*
 * Puts gear copies into the shared progress, opens the inventory, the gear popup or the merge
 * screen on them, and reads back what is shown. The merge tests own their copies before the view
 * gets allGear, then treat the grid as one string: they pick cells by their place in it, fuse or
 * cancel, and compare the string again. Moves are animated, so time has to run after each pick,
 * fuse and cancel before the next look.
 */
#include "engine/core/Enum.h"
#include "menu/gear_info/PopupGearInfoView.h"
#include "menu/inventory/GearInInventory.h"
#include "menu/inventory/InventoryPage.h"
#include "menu/merge/MergeGearMachine.h"
#include "menu/merge/MergeGearView.h"
#include "menu/merge/MergeToolbar.h"
#include "model/Elements.h"
#include "model/dots/DotNotificationManager.h"
#include "support/ModelTest.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

using enum GearRarity;
using testing::ElementsAre;

constexpr int kBow = 510101, kRing = 510102, kBoots = 510106;

struct GearScreens : ModelTest {
    GearScreens() {
        LoadGame();
        for (const int id : {kBow, kRing, kBoots})
            allGear[id] = Authored<Gear>(id);
    }

    static void Own(int id, GearRarity rarity, int copies = 1) {
        Progress().Inventory.gearIds.push_back(
            DataUtility::Inventory::Create(id, static_cast<int>(rarity), copies));
    }

    // Lets the builder fill a new root and returns the first T found below it. The result is
    // dereferenced at once, so the builder must put a T into the tree.
    template <class T>
    static T& Build(auto builder) {
        return *Instantiate(NewObject(), "Screen", [&](SceneObject& root) {
                    builder(root);
                }).template FindInChildren<T>();
    }

    MergeGearViewElement::Payload allGear;
};

TEST_F(GearScreens, ARowShowsTheBestRaritiesFromTheLeftAndSkipsUnknownGear) {
    // The boots come with the worse copy first and the ring with the better one first, so a row
    // that took simply the first or the last copy of a type would fail on one of them.
    Own(kBoots, Rare);
    Own(kRing, Epic);
    // allGear has no entry for 999, so this copy must be reported and passed over without
    // disturbing its neighbours.
    Own(999, Common);
    Own(kRing, Rare);
    Own(kBoots, Legendary);
    auto& owned = Build<GearInInventory>(BuildInventoryPage);
    owned.Load(Progress().Inventory.gearIds, allGear);

    EXPECT_THAT(TakeErrors(), ElementsAre("Gear is null {999}"));
    const InventorySet& row = *owned.sets[0];
    EXPECT_EQ(row.GetSlot(GearType::Ring).Info()->rarity, Epic);
    EXPECT_EQ(row.GetSlot(GearType::Boots).Info()->rarity, Legendary);
    // Places are 168.527 apart, from -422.735 to -254.208. The weapon slot, for which nothing is
    // owned, stands five such steps to the right of the ring.
    EXPECT_NEAR(row.GetSlot(GearType::Ring).Node().LocalPosition().x, -422.735, 0.01);
    EXPECT_NEAR(row.GetSlot(GearType::Boots).Node().LocalPosition().x, -254.208, 0.01);
    EXPECT_NEAR(row.GetSlot(GearType::Weapon).Node().LocalPosition().x, 419.902, 0.01);
    EXPECT_TRUE(row.Node().IsActive());
    EXPECT_FALSE(owned.sets[1]->Node().IsActive());
}

TEST_F(GearScreens, OnlyThreeCopiesThatCanMergeLightTheDot) {
    auto& page = Build<InventoryPage>(BuildInventoryPage);
    const auto isLitWith = [&](GearRarity rarity, int copies) {
        // Copies pile up over the three calls, so the two cases that must stay dark come first. A
        // set that can merge would light the dot for whatever followed it.
        Own(kBow, rarity, copies);
        page.Preset();
        return Shared<DotNotificationManager>().GetData(DotNotificationType::MergeGear).has_value();
    };
    EXPECT_FALSE(isLitWith(Common, 2));
    // Three Legendary copies fuse into a Divine one, but Divine has no higher rarity to become.
    EXPECT_FALSE(isLitWith(Divine, 3));
    EXPECT_TRUE(isLitWith(Legendary, 3));
}

TEST_F(GearScreens, TheMainStatEndsInItsPlaceOnTheLastValueWheneverUpgradesFollowEachOther) {
    auto& popup = Build<PopupGearInfoView>(BuildPopupGearInfo);
    popup.OnActiveWithData(GearInfo{allGear[kBow]});
    GearUpgradeAnimation& stat = *popup.upgradeAnimation;
    // Coming forward, counting and going back.
    for (const double pause : {0.1, 0.4, 0.95}) {
        // The same popup serves all rounds, and the round before left it at 36 %.
        stat.SetValue(0.12f);
        stat.OpenAnimationUpgrade(0.24f);
        RunSeconds(pause);
        // If the first upgrade had already ended here, the second would interrupt nothing and the
        // round would prove nothing.
        ASSERT_TRUE(stat.IsPlaying());
        // The later value wins: 0.12 * 3 = 0.36, shown as +36 %. The scale must return to 1 and
        // the shield must be hidden, whichever phase was cut short.
        stat.OpenAnimationUpgrade(0.12f * 3);
        ASSERT_TRUE(RunUntil([&] { return !stat.IsPlaying(); }, 2));
        EXPECT_EQ(stat.valueAddText->Text(), "+36 %");
        EXPECT_EQ(stat.statsTransform->Node().LocalScale(), vec3(1));
        EXPECT_FALSE(stat.statsShield->Node().IsActive());
    }
}

struct Merge : GearScreens {
    void Open() {
        view = Build<MergeGearView>(BuildMergeGear);
        machine = view->Node().FindInChildren<MergeGearMachine>();
        view->OnActiveWithData(allGear);
    }

    // Empty and dead children are passed over, so an index counts only the cells on show and
    // shifts when one of them leaves the grid.
    std::vector<MergeGearItemSlot*> Cells() const {
        std::vector<MergeGearItemSlot*> shown;
        for (const auto& child : view->gridLayout->Children)
            if (child && child->IsLive()) shown.push_back(&child->Node().Get<MergeGearItemSlot>());
        return shown;
    }

    // The cells in their order, the marked ones with a "!".
    std::string Grid() const {
        // A space follows the last cell too, which is why the expected strings end in one.
        std::string grid;
        for (const MergeGearItemSlot* cell : Cells())
            grid += fmt::format("{}{}{} ", EnumName(cell->Info().rarity), EnumName(cell->Info().data->type),
                                cell->notificationMerge->IsActive() ? "!" : "");
        return grid;
    }

    // The cells are looked up anew for each click, because a picked cell leaves and the later ones
    // move up: places 2, 0, 0 take the cells that first stood at 2, 0 and 1. A place beyond the
    // shown cells throws.
    void Pick(std::initializer_list<size_t> places) {
        for (const size_t place : places) {
            Cells().at(place)->OnClick();
            RunSeconds(0.3);
        }
    }

    void Fuse() {
        machine->OnClickFuse();
        RunSeconds(2);
    }

    Ref<MergeGearView> view;
    Ref<MergeGearMachine> machine;
};

TEST_F(Merge, MarksAndOrderFollowEachFuse) {
    Own(kRing, Epic, 2);
    Own(kBoots, Divine, 3);
    Own(kRing, Rare, 5);
    Own(kBow, Epic);
    Open();
    // Sets that can merge lead, even over higher rarities. The rest follow by falling rarity, with
    // the weapon before the ring at equal rarity, and the three Divine boots are not listed.
    EXPECT_EQ(Grid(), "RareRing! RareRing! RareRing! RareRing! RareRing! EpicWeapon EpicRing EpicRing ");

    Pick({0, 0, 0});
    Fuse();
    // Five Rare rings less three leave two without a mark, while the new Epic ring joins the two
    // owned ones into a set that moves to the front.
    EXPECT_EQ(Grid(), "EpicRing! EpicRing! EpicRing! EpicWeapon RareRing RareRing ");

    Pick({2, 0, 0});
    Fuse();
    EXPECT_EQ(Grid(), "LegendaryRing EpicWeapon RareRing RareRing ");
    EXPECT_TRUE(Progress().FindGear(kRing, Legendary));
    EXPECT_FALSE(Progress().FindGear(kRing, Epic));
}

TEST_F(Merge, RefusesWhatDoesNotMatchAndCancelGivesAllBack) {
    Own(kBow, Rare, 4);
    Own(kBow, Common);
    Own(kRing, Rare);
    Open();
    const std::string before = Grid();

    // With one Rare weapon in the machine, places 3 and 4 are the Rare ring, which matches only in
    // rarity, and the Common weapon, which matches only in type. Both clicks must leave them where
    // they are.
    Pick({0, 3, 4});
    EXPECT_EQ(Grid(), "RareWeapon! RareWeapon! RareWeapon! RareRing CommonWeapon ");
    EXPECT_FALSE(machine->fuseButton->IsActive());
    // Two of these clicks fill the machine and the third finds it full, so one of the four Rare
    // weapons stays in the grid.
    Pick({0, 0, 0});
    EXPECT_EQ(Grid(), "RareWeapon! RareRing CommonWeapon ");

    machine->OnClickCloseMergeGear();
    RunSeconds(0.5);
    EXPECT_EQ(Grid(), before);
    // Place 4 is the Rare ring. The machine was emptied, so it takes a new kind, and a single copy
    // is enough for the result slot to show the next rarity.
    Pick({4});
    EXPECT_EQ(machine->mergeSlot->graphic->Info(), (GearInfo{allGear[kRing], Epic}));
}

TEST_F(Merge, TheFilterShowsOneTypeAndGivesWayWhileTheMachineHoldsACopy) {
    Own(kBoots, Rare, 3);
    Own(kRing, Rare, 3);
    Open();
    const Ref<MergeToolbar> filter = view->Node().FindInChildren<MergeToolbar>();
    filter->OnClick(GearType::Boots);
    EXPECT_EQ(Grid(), "RareBoots! RareBoots! RareBoots! ");

    Pick({0});
    EXPECT_FALSE(machine->toolbar->IsActive());
    machine->OnClickCloseMergeGear();
    RunSeconds(0.5);
    EXPECT_TRUE(machine->toolbar->IsActive());

    Pick({0, 0, 0});
    EXPECT_FALSE(machine->toolbar->IsActive());
    Fuse();
    EXPECT_TRUE(machine->toolbar->IsActive());
    // The filter outlasts the fuse: the three rings stay hidden until it is cleared, and then lead
    // because they can merge.
    EXPECT_EQ(Grid(), "EpicBoots ");
    filter->OnClick(std::nullopt);
    EXPECT_EQ(Grid(), "RareRing! RareRing! RareRing! EpicBoots ");
}

TEST_F(Merge, ADivineResultCannotBePickedAgain) {
    Own(kBow, Legendary, 3);
    Open();
    Pick({0, 0, 0});
    Fuse();
    // Had the click been taken, the cell would have moved into the machine and left the grid
    // empty.
    Pick({0});
    EXPECT_EQ(Grid(), "DivineWeapon ");
}

}  // namespace
}  // namespace mm
