/*
 * Builds the shop page from constant tables: a row of two chests, then headed shelves of offers,
 * with an awning across the top. BuildShopPage fills the scroll list and gives ShopPage the list
 * and the normal chest's button, which its tutorial uses. AddChest copies a ChestPlan into a
 * button, while AddOffer looks up an OfferLook's store entry, which decides the kind of button,
 * its price and its contents. AddCard draws the frame that the kinds of offer share, and SetQuota
 * adds the limit of the ad buttons.
 */
#include "engine/core/Shared.h"
#include "engine/particles/UIParticle.h"
#include "menu/shop/ShopButton.h"
#include "menu/shop/ShopPage.h"
#include "model/economy/ItemManager.h"
#include "widgets/theme/Ornaments.h"

namespace mm {
namespace {

// One chest card as data: AddChest draws the texts and pictures once and copies the last four
// fields into the button.
struct ChestPlan {
    const char* control;
    const char* title;
    const char* card;
    const char* window;
    const char* picture;
    const char* holds;
    GachaChestType chestType;
    ResourcesType keyType;
    const char* keyFormat;
    int gemNeed;
};

// The 1 in keyFormat is fixed text for the single key a chest takes, so with 3 keys owned the
// price reads 3/1.
constexpr ChestPlan kNormalChest{"NormalChest",          "Wooden Chest",
                                 "ui/card_rare",         "ui/card_window_rare",
                                 "chests/normal_closed", "Common or <color=#7CF076>Uncommon</color> gear",
                                 GachaChestType::Normal, ResourcesType::RareKey,
                                 "<sprite=7> {0}/1",     60};

constexpr ChestPlan kSpecialChest{"SpecialChest",          "Royal Chest",
                                  "ui/card_epic",          "ui/card_window_epic",
                                  "chests/special_closed", "",
                                  GachaChestType::Special, ResourcesType::EpicKey,
                                  "<sprite=8> {0}/1",      180};

// Holds only the look of an offer. Price, limit and contents come from the store entry, so a
// change here cannot alter them.
struct OfferLook {
    // Of its entry in content/store.json.
    const char* storeId;
    const char* control;
    const char* title;
    // Where the item's own icon will not do.
    const char* picture = nullptr;
};

struct Shelf {
    const char* title;
    const char* card;
    const char* window;
    std::array<OfferLook, 3> offers;
};

// Each shelf has to name three offers: one left out would have a null storeId, which AddOffer
// would still look up.
constexpr std::array<Shelf, 3> kShelves{{
    {"Daily Deals",
     "ui/card_uncommon",
     "ui/card_window_uncommon",
     {{{"gems_small", "BuyGems", "Gems", "icons/gems_pile"},
       {"key_rare", "BuyKey", "Chest Key"},
       {"coins_small", "BuyCoins", "Coins", "icons/coins_pile"}}}},
    {"Hero Pieces",
     "ui/card_rare",
     "ui/card_window_rare",
     {{{"pieces_archer", "BuyArcherPieces", "Wren"},
       {"pieces_lumberjack", "BuyLumberjackPieces", "Bram"},
       {"pieces_gunner", "BuyGunnerPieces", "Pepper"}}}},
    {"Coins",
     "ui/card_legendary",
     "ui/card_window_legendary",
     {{{"coins_handful", "BuyCoinHandful", "Handful", "icons/coin"},
       {"coins_pile", "BuyCoinPile", "Pile", "icons/coins_pile"},
       {"coins_sack", "BuyCoinSack", "Sack", "icons/coins_sack"}}}},
}};

// Two chest cards or three offer cards fill this width with gaps of 24: 2 * 504 + 24 and 3 * 328 +
// 2 * 24 both make 1032.
constexpr float kShelfWidth = 1032;
constexpr vec2 kChestCard{504, 700};
constexpr vec2 kOfferCard{328, 470};
constexpr float kPriceHeight = 120;
constexpr float kAwningHeight = 140;

void AddHeading(SceneObject& list, std::string_view title) {
    auto heading = theme::Row(list, 28).Size(kShelfWidth, 96).Padding({12, 16, 12, 0});
    const auto addRule = [&] { theme::Solid(heading, Rgb(0xffffff, 0.3f)).Size(0, 6).Flex(); };
    // Both rules start with no width and flex, so they share whatever the title leaves.
    addRule();
    theme::Text(heading, title, {60, theme::kCream});
    addRule();
}

// Gives the line under the chest too.
template <class Button>
std::pair<Button&, Label&> AddChest(SceneObject& row, const ChestPlan& plan) {
    auto card = theme::Touch<Button>(row, plan.control, plan.card).Size(kChestCard.x, kChestCard.y);
    card->chestType = plan.chestType;
    card->keyType = plan.keyType;
    card->keyFormat = plan.keyFormat;
    card->gemNeed = plan.gemNeed;

    theme::Text(card, plan.title, theme::kHeading).Pin(at::Top, 0, -62);
    auto window = theme::Picture(card, plan.window).Dock(at::Top, 352, {28, 108});
    // The rays are 620 across and the window is 352 high, so the group has to be masked to cut
    // them off at its edge.
    theme::Rays(theme::Group(window, "Light").Fill(8).Masked(), 620, kWhite).Alpha(0.35f);
    theme::Picture(window, "ui/shadow").Size(330, 70).At(0, -140);
    theme::Breathe(theme::Picture(window, plan.picture).At(at::Bottom, 0, 18).Node(), 0.035f, 1.1f);
    AddUiEffect(theme::Group(window, "Twinkle"), "menu/glints");

    // The strip lies on the card, which is itself the button, so it must not block the taps meant
    // for the card.
    auto strip = theme::Panel(card, "ui/pill").Blocking(false).At(0, -152).Size(448, 66);
    Label& line = *theme::Text(strip, plan.holds, {34}).Fill({20, 0});
    // The tutorial uses the same constant for its click offset, so the tag and the hand move
    // together.
    card->priceText = theme::Tag(card, "", {340, kPriceHeight}, theme::Gold).At(0, ShopPage::kChestPriceY);
    return {*card, line};
}

template <class Button>
std::pair<Button&, Image&> AddCard(SceneObject& row, const Shelf& shelf, const OfferLook& look,
                                   const EconomicContent& item) {
    constexpr bool kOffersAd = std::derived_from<Button, AdsShopButton>;
    auto card = theme::Touch<Button>(row, look.control, shelf.card).Size(kOfferCard.x, kOfferCard.y);
    theme::Text(card, look.title, {44}).Pin(at::Top, 0, -52);
    auto window = theme::Picture(card, shelf.window).Dock(at::Top, 226, {24, 90});
    // Without a picture of its own, as for the key and the hero pieces, an offer shows the icon of
    // the item it sells.
    const Sprite picture =
        look.picture ? Sprite(look.picture) : Shared<ItemManager>().GetSprite(item.type, item.extensionData);
    theme::Icon(window, picture, 168).At(0, 14);
    card->amountText = theme::Text(window, "", {56}).Pin(at::Bottom, 0, 38);

    const theme::Piece<Label> price =
        theme::Tag(card, "", {288, kPriceHeight}, kOffersAd ? theme::AdOffer : theme::Gold);
    card->priceText = price.At(0, -148).FontSize(46);
    // The image behind the price goes back to the caller, so that SetQuota can swap its sprite
    // later.
    return {*card, price.Node().Get<Image>()};
}

// The key is made from the store id, "shop.coins_small" for example, so offers with different ids
// have different keys. Renaming an id changes its key as well.
void SetQuota(AdsShopButton& button, const StoreConfig& entry, Image& plate, Sprite usedUpPlate) {
    button.prefKey = "shop." + entry.storeId;
    button.maxRewardCount = entry.maxRewardCount;
    // The plate is captured by reference because it is changed later, the sprite by value because
    // the parameter is gone by then.
    button.onQuotaUsedUp.Subscribe(plate, [&plate, usedUpPlate] { plate.sprite = usedUpPlate; });
}

// The kind of button follows from what the entry asks: gems, an ad, or first ads and then gems.
void AddOffer(SceneObject& row, const Shelf& shelf, const OfferLook& look) {
    const StoreConfig* entry = Shared<StoreConfigDatabase>().GetConfig(look.storeId);
    // An offer without a store entry is left out, and the rest of its shelf is still built.
    if (!entry) return;
    const EconomicContent& item = entry->contents.at(0);
    // A limit of 0 means no ads, and this is tested first, so such an entry gets the gem button
    // whatever its price. With a limit of 3, a gemNeed of 0 gives the ad button and a gemNeed of
    // 50 gives ads, then gems.
    if (entry->maxRewardCount == 0) {
        auto [button, plate] = AddCard<GemShopButton>(row, shelf, look, item);
        button.gemNeed = entry->gemNeed;
        button.contentReward = item;
    } else if (entry->gemNeed == 0) {
        auto [button, plate] = AddCard<IAPAdsShopButton>(row, shelf, look, item);
        // This button takes the whole entry, where the other two take only the first of its
        // contents.
        button.config = *entry;
        SetQuota(button, *entry, plate, "ui/button_disabled");
    } else {
        auto [button, plate] = AddCard<GemAdsShopButton>(row, shelf, look, item);
        button.gemNeed = entry->gemNeed;
        button.contentReward = item;
        // Once the ads are used up the offer still sells for gems, so its plate turns gold instead
        // of disabled.
        SetQuota(button, *entry, plate, theme::FaceOf(theme::Gold));
    }
}

void AddAwning(SceneObject& page) {
    auto awning = theme::Picture(page, "pictures/shop_awning").Dock(at::Top, kAwningHeight);
    // Lets the picture stretch to the docked area instead of keeping its own proportions.
    awning->preserveAspect = false;
    auto rod = theme::Solid(awning, theme::kInk).Dock(at::Top, 26, {0, -10});
    theme::Solid(rod, theme::kGold).Fill({0, 6}).Shade(kWhite, Rgb(0xffb870));
}

}  // namespace

BasePage& BuildShopPage(SceneObject& page) {
    auto& shop = page.Add<ShopPage>();
    auto list = theme::ScrollList(page, 16).Padding({0, kAwningHeight + 10, 0, 90});
    shop.scroll = list;

    auto chests = theme::Row(list);
    shop.buttonNormalChest = AddChest<ShopChestButton>(chests, kNormalChest).first;
    auto [special, pity] = AddChest<ShopSpecialChestButton>(chests, kSpecialChest);
    special.epicHardPity = pity;

    for (const Shelf& shelf : kShelves) {
        AddHeading(list, shelf.title);
        auto row = theme::Row(list);
        for (const OfferLook& look : shelf.offers)
            AddOffer(row, shelf, look);
    }
    // Added last so that it is drawn over the list scrolling beneath it. The list's top padding,
    // 140 + 10, keeps the chests clear of it at first.
    AddAwning(page);
    return shop;
}

}  // namespace mm
