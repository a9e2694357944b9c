/*
 * Builds the sprite and colour tables that widgets pick their looks from, by joining a path prefix
 * to lists of short names, and hands them out through free functions. The tables are members of
 * one struct reached through Shared<Looks>(), so an accessor passes on what is there instead of
 * building its own. Callers pick by position, so the order of a list is part of its meaning and
 * must match the enum or colour array used with it. Button faces and text settings stand apart
 * from that struct.
 */
#include "widgets/theme/Style.h"

#include "engine/text/TextSettings.h"

#include <span>
#include <string>

#include "engine/core/Shared.h"

namespace mm::theme {
namespace {

// Same order as kRarityColors, so one index gives a matching tint and cell: 3 is the epic colour
// and "ui/cell_epic".
constexpr std::array kRarities{"common", "uncommon", "rare", "epic", "legendary", "divine"};
// No card is divine.
constexpr auto kCardRarities = std::span(kRarities).first<5>();
constexpr std::array kGearTypes{"weapon", "ring", "gloves", "helmet", "armor", "boots"};

std::vector<Sprite> Family(const std::string& prefix, std::span<const char* const> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names)
        sprites.emplace_back(prefix + name);
    return sprites;
}

SharedPickerSource Picker(const std::string& prefix, std::span<const char* const> names) {
    return std::make_shared<PickerSpriteSource>(Family(prefix, names));
}

struct Looks {
    SharedPickerSource rarityTints =
        std::make_shared<PickerColorSource>(std::vector(kRarityColors.begin(), kRarityColors.end()));
    SharedPickerSource rarityCells = Picker("ui/cell_", kRarities);
    SharedPickerSource cardFrames = Picker("ui/card_", kCardRarities);
    SharedPickerSource cardWindows = Picker("ui/card_window_", kCardRarities);
    SharedPickerSource cardBadges = Picker("ui/card_badge_", kCardRarities);
    SharedPickerSource gearSlotIcons = Picker("icons/slot_", kGearTypes);
    SharedPickerSource designIcons = Picker("icons/design_", kGearTypes);
    // The outer index is the value of InlineIcons, the inner one the N of <sprite=N>. Empty
    // sprites hold unused numbers, so that the coin stays at 5; taking one out would shift every
    // icon after it.
    std::array<std::vector<Sprite>, 3> inlineSprites{
        std::vector<Sprite>{"icons/ball", "icons/ad", "", "icons/ad", "", "icons/coin", "icons/arrow_up",
                            "icons/key_rare", "icons/key_epic", "icons/clock", "icons/gem"},
        std::vector<Sprite>{"", "icons/defense", "icons/attack", "icons/hp"},
        Family("icons/design_", kGearTypes)};
};

}  // namespace

SharedPickerSource RarityTints() {
    return Shared<Looks>().rarityTints;
}

SharedPickerSource RarityCells() {
    return Shared<Looks>().rarityCells;
}

SharedPickerSource CardFrames() {
    return Shared<Looks>().cardFrames;
}

SharedPickerSource CardWindows() {
    return Shared<Looks>().cardWindows;
}

SharedPickerSource CardBadges() {
    return Shared<Looks>().cardBadges;
}

SharedPickerSource GearSlotIcons() {
    return Shared<Looks>().gearSlotIcons;
}

SharedPickerSource DesignIcons() {
    return Shared<Looks>().designIcons;
}

const std::vector<Sprite>& InlineSprites(InlineIcons set) {
    return Shared<Looks>().inlineSprites.at(static_cast<size_t>(set));
}

// The style is the index, so AdOffer, which is 2, gives "ui/button_ad". A style added to the enum
// without a face here makes at() throw.
Sprite FaceOf(ButtonStyle style) {
    constexpr std::array kFaces{"ui/button_go", "ui/button_gold", "ui/button_ad", "ui/button_danger",
                                "ui/button_panel"};
    return kFaces.at(style);
}

std::unique_ptr<Asset> MakeTextSettings() {
    auto settings = std::make_unique<TextSettings>();
    // Outlines eat into the gaps.
    settings->tracking = 0.015f;
    settings->wordSpacing = 0.08f;
    return settings;
}

}  // namespace mm::theme
