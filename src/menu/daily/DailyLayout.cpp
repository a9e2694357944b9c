/*
 * Builds the daily reward popup: pages of day cells in a sideways list, with arrows, a note and
 * the doubling button below. What a cell shows comes from RewardOfDay, the same table that claims
 * are paid from, so picture and payout agree. Each cell is made with its due and claimed looks
 * together, and the view later switches them on and off. AddPages stores the cells by day index,
 * which is how the view finds them.
 */
#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "menu/daily/DailyRewards.h"
#include "menu/daily/Decorations.h"
#include "menu/daily/PopupDailyRewardView.h"
#include "model/economy/ItemManager.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

using View = PopupDailyRewardView;

constexpr vec2 kPopupSize{960, 1400};
// Three columns take 3 * 280 + 2 * 20 = 880 of the width, which leaves 24 on each side.
constexpr vec2 kPageSize{928, 1060};
constexpr vec2 kCellSize{280, 328};
constexpr float kCellGap = 20;
// The last day of a page has a row to itself.
constexpr vec2 kPrizeCellSize{3 * kCellSize.x + 2 * kCellGap, 324};
constexpr float kBandHeight = 64;

// One thing that a cell shows.
struct Gift {
    Sprite picture;
    std::string caption;
    Color color = kWhite;
};

// Day 1's 200 coins show as a pile and day 4's 400 as a sack, since an amount equal to the limit
// already counts as a sack.
Sprite PictureOf(const EconomicContent& item) {
    constexpr int kSackOfCoins = 400;
    constexpr int kSackOfGems = 300;
    if (item.type == ItemType::Coin)
        return item.amount < kSackOfCoins ? "icons/coins_pile" : "icons/coins_sack";
    if (item.type == ItemType::Gem) return item.amount < kSackOfGems ? "icons/gems_pile" : "icons/gems_sack";
    return Shared<ItemManager>().GetSprite(item.type, item.extensionData);
}

std::vector<Gift> GiftsOf(int dayIndex) {
    // Always the plain amounts, even while a doubled claim is on offer.
    const DayReward reward = RewardOfDay(dayIndex, 1);
    std::vector<Gift> gifts;
    for (const EconomicContent& item : reward.contents) {
        // A design reward has one entry for each kind of gear. They carry the same amount, so the
        // first stands for all and the rest are skipped.
        if (item.type == ItemType::Design)
            return {{"icons/design_random", fmt::format("{} of each", item.amount)}};
        gifts.push_back({PictureOf(item), std::to_string(item.amount)});
    }
    if (const auto& chest = reward.chest)
        gifts.push_back(
            {chest->type == GachaChestType::Normal ? "chests/normal_closed" : "chests/special_closed",
             std::string(EnumName(chest->rarity)), theme::RarityTextColor(chest->rarity)});
    return gifts;
}

void AddGifts(SceneObject& parent, const std::vector<Gift>& gifts, float size, float spacing) {
    auto row = theme::Row(parent, spacing).At(0, -12);
    for (const Gift& gift : gifts) {
        auto picture = theme::Icon(row, gift.picture, size);
        theme::Text(picture, gift.caption, {size < 150 ? 44.0f : 52.0f, gift.color}).Pin(at::Bottom, 0, -16);
    }
}

void AddPrize(SceneObject& cell, int dayIndex) {
    // A prize day must have contents, since front() is read unchecked. Day 7 starts with hero
    // fragments and gets the hero; day 14 starts with gems and gets the trophy.
    const bool isHero = RewardOfDay(dayIndex, 1).contents.front().type == ItemType::HeroFragment;
    auto left = theme::Group(cell, "Prize").Pin(at::Left, isHero ? 180 : 150, -16);
    theme::Icon(left, isHero ? "heroes/lumberjack" : "icons/trophy", isHero ? 240 : 210);
    theme::Text(cell, isHero ? "New\nhero!" : "Grand\nprize!", {58, theme::kCream})
        .At(isHero ? 10 : -72, -24);
    AddGifts(theme::Group(cell, "Gifts").Pin(at::Right, isHero ? -180 : -220, 14), GiftsOf(dayIndex), 164,
             16);
}

PopupDailyItem& AddDay(SceneObject& page, int dayIndex, vec2 position, bool isPrize) {
    const vec2 size = isPrize ? kPrizeCellSize : kCellSize;
    auto cell = theme::Touch(page, "ClaimDay", isPrize ? "ui/cell_epic" : "ui/cell_rare")
                    .Size(size.x, size.y)
                    .Pin(at::Top, position.x, position.y - size.y / 2);
    auto& item = cell.Add<PopupDailyItem>();
    item.rewardButton = cell;

    auto gold = theme::Group(cell, "Due").Fill();
    theme::Halo(gold, theme::kGold);
    theme::Picture(gold, "ui/cell_legendary").Fill();
    item.activeBackground = gold;

    auto inside = theme::Group(cell, "Inside").Fill(14).Masked();
    if (isPrize) theme::Pattern(inside, "ui/pattern_hero").Add<ScrollRawImage>().speed = 0.12f;
    auto rays = theme::Icon(inside, "ui/rays", 1.5f * size.x).At(0, -14).Alpha(0.75f);
    rays.Add<RotateUIImage>().speed = -30;
    item.activeEffect = rays;

    if (isPrize) {
        AddPrize(cell, dayIndex);
    } else {
        // Two gifts at 122 with a gap of 4 take 248 of the cell's 280, while a lone one can be
        // 170.
        const std::vector<Gift> gifts = GiftsOf(dayIndex);
        AddGifts(cell, gifts, gifts.size() == 1 ? 170 : 122, 4);
    }

    auto claimed = theme::Picture(cell, "ui/round_rect").Fill(5).Tint(Rgb(0x1f2246, 0.62f));
    claimed->spriteScale = 1.4f;
    // On the wide cell it keeps off the words.
    theme::Icon(claimed, "icons/check", 160).Pin(at::Left, isPrize ? 160 : size.x / 2 - 5, -18);
    item.rewardView = claimed;

    auto band = theme::Picture(cell, "ui/pill").At(at::Top, 0, -16).Size(220, kBandHeight);
    theme::Text(band, fmt::format("Day {}", dayIndex + 1));
    // At 232 by 92 it is larger than the band's 220 by 64, so on the due day it covers the day's
    // number.
    auto claim = theme::Tag(band, "Claim", {232, 92}).At(0, 2);
    theme::Breathe(claim, 0.07f, 0.5f);
    item.activeFont = claim;
    return item;
}

void AddPages(SceneObject& panel, View& view) {
    constexpr int kColumns = 3;
    auto window = theme::Group(panel, "Window").At(at::Top, 0, -108).Size(kPageSize.x, kPageSize.y);
    auto pages = theme::ScrollList(window, 0, kHorizontal);
    // Without inertia a drag stops where the finger lets go, and the view then turns to a whole
    // page from there.
    pages->inertia = false;
    pages->onBeginDrag.Subscribe(view, &View::OnScrollBeginDrag);
    pages->onEndDrag.Subscribe(view, &View::OnScrollEndDrag);
    view.scrollRect = pages;

    for (int first = 0; first < DailyRewardData::kDays; first += View::kDaysPerPage) {
        auto page = theme::Group(pages, "Page").Size(kPageSize.x, kPageSize.y);
        for (int place = 0; place < View::kDaysPerPage; ++place) {
            const bool isPrize = place == View::kDaysPerPage - 1;
            // Columns run from -1 to 1 and rows go down. Place 4 gives (0, -1), so its top is at
            // -348 - 20 = -368. The prize at place 6 has its top at -716, and its height of 324
            // ends 20 above the page's foot at -1060.
            const vec2 step(isPrize ? 0 : place % kColumns - 1, -(place / kColumns));
            const vec2 position = step * (kCellSize + kCellGap) - vec2(0, kCellGap);
            view.dailyItems.at(static_cast<size_t>(first + place)) =
                AddDay(page, first + place, position, isPrize);
        }
    }
}

// Gives back the button's image, which the view greys when its page is already showing.
Image& AddArrow(SceneObject& bar, const char* name, Sprite icon, vec2 edge, View& view,
                void (View::*turn)()) {
    return *theme::Touch(bar, name, icon).At(edge).Size(128).OnClick(view, turn).Face();
}

}  // namespace

void BuildPopupDailyReward(SceneObject& root) {
    auto view = theme::View<View, PopupDailyRewardElement>(root);
    auto panel = theme::Popup(view, "Daily Rewards", kPopupSize).OnClose(*view, &View::ReleaseCanvas);
    AddPages(panel, *view);

    auto bar = theme::Group(panel, "Bar").Dock(at::Bottom, 150, {48, 62});
    view->leftButton = AddArrow(bar, "FirstWeek", "icons/arrow_left", at::Left, *view, &View::OnClickLeft);
    view->rightButton =
        AddArrow(bar, "SecondWeek", "icons/arrow_right", at::Right, *view, &View::OnClickRight);
    view->waitText = theme::Text(bar, "", {50, theme::kCream});
    // Shares the bar with the waiting text; SetUpView shows just one of the two.
    view->buttonX2 = theme::Button(bar, "ClaimDouble", "<sprite=1> Claim x2", theme::AdOffer)
                         .Width(480)
                         .OnClick(*view, &View::RewardX2);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
