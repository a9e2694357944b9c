#pragma once

#include <array>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/ui/Sprite.h"
#include "toolkit/widgets/PickerSource.h"

// The game's colours, type and sizes. Lengths are canvas units, of which a screen has 1080 by 1920 or more.
namespace mm::theme {

inline constexpr Color kInk = Rgb(0x1f2246);
inline constexpr Color kPanel = Rgb(0x2f3a7a);
inline constexpr Color kPanelLight = Rgb(0x4555ad);
inline constexpr Color kCream = Rgb(0xfff4dc);
inline constexpr Color kGo = Rgb(0x5fd35a);
inline constexpr Color kGold = Rgb(0xffc93c);
inline constexpr Color kDanger = Rgb(0xff5a5f);
// For words that matter less, on a dark panel.
inline constexpr Color kMuted = Rgb(0xb9c3f2);
// Tints a picture of something that is locked or off.
inline constexpr Color kDimmed = Rgb(0x7a84c4);
inline constexpr Color kBackdrop = Rgb(0x12142e, 0.8f);

// Common, Uncommon, Rare, Epic, Legendary, Divine.
inline constexpr std::array kRarityColors{Rgb(0x9aa7bd), Rgb(0x5fd35a), Rgb(0x3fa9ff),
                                          Rgb(0xc35cff), Rgb(0xffb02e), Rgb(0xff5a7a)};
Color RarityColor(auto rarity) {
    return kRarityColors.at(static_cast<size_t>(rarity));
}

// Lighter, for words that may stand on the rarity's own colour.
Color RarityTextColor(auto rarity) {
    return Lerp(RarityColor(rarity), kWhite, 0.5f);
}

// By rarity.
SharedPickerSource RarityTints();
SharedPickerSource RarityCells();
SharedPickerSource CardFrames();
SharedPickerSource CardWindows();
SharedPickerSource CardBadges();
// HP, Attack, Defense.
inline constexpr std::array kStatIcons{"icons/hp", "icons/attack", "icons/defense"};
// By gear type.
SharedPickerSource GearSlotIcons();
SharedPickerSource DesignIcons();

// The loader of the settings that all text follows.
std::unique_ptr<Asset> MakeTextSettings();

struct TextStyle {
    float size;
    Color color = kWhite;
    bool outlined = true;
};

inline constexpr TextStyle kTitle{72};
inline constexpr TextStyle kHeading{54};
inline constexpr TextStyle kBody{42};
inline constexpr TextStyle kSmall{32};
inline constexpr TextStyle kNote{36, kMuted, false};
inline constexpr TextStyle kOnCream{40, kInk, false};

// What <sprite=N> shows in a label.
enum class InlineIcons {
    // What every label starts with: 0 ball, 1 and 3 ad, 5 coin, 6 up arrow, 7 rare key, 8 epic key, 9 clock,
    // 10 gem.
    Prices,
    Stats,    // 1 defence, 2 attack, 3 health.
    Designs,  // By gear type.
};
const std::vector<Sprite>& InlineSprites(InlineIcons set);

enum ButtonStyle { Go, Gold, AdOffer, Danger, Plain };
Sprite FaceOf(ButtonStyle style);

// The least side of anything that is tapped.
inline constexpr float kTouchSize = 110;
inline constexpr vec2 kButtonSize{400, 140};
inline constexpr float kPopupWidth = 920;
// Between neighbours, and from the screen's edge.
inline constexpr float kGap = 24;

}  // namespace mm::theme
