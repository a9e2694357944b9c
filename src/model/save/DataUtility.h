#pragma once

#include <cstdint>

// The two forms in which the save packs an id and two small numbers into the digits of one integer.
namespace mm::DataUtility {

inline constexpr std::int64_t k_Id = 1'000'000'000;

// An owned hero or piece of gear: 1 QQQQ LL IIIIIIIII. The level is a hero's star or a piece's rarity, the
// quantity its fragments or copies.
namespace Inventory {

inline constexpr std::int64_t k_LevelLength = 100;
inline constexpr std::int64_t k_QuantityLength = 10'000;
inline constexpr std::int64_t k_Level = k_Id * k_LevelLength;
inline constexpr std::int64_t k_Max = k_Level * k_QuantityLength;

constexpr int RPGId(std::int64_t entry) {
    return static_cast<int>(entry % k_Id);
}
constexpr int Level(std::int64_t entry) {
    return static_cast<int>(entry % k_Level / k_Id);
}
constexpr int Quantity(std::int64_t entry) {
    return static_cast<int>(entry % k_Max / k_Level);
}

constexpr std::int64_t Create(int id, int level, int amount) {
    return k_Max + amount * k_Level + level * k_Id + id;
}
constexpr std::int64_t AddQuantity(std::int64_t entry, int change) {
    return entry + change * k_Level;
}
constexpr std::int64_t AddLevel(std::int64_t entry, int change) {
    return entry + change * k_Id;
}

}  // namespace Inventory

// An equipment slot: 1 SSS RR IIIIIIIII, its level and the rarity and id of its piece. An id of 0 is no
// piece, and a slot that was never touched is plain 0.
namespace EquipGear {

inline constexpr std::int64_t k_RarityLength = 100;
inline constexpr std::int64_t k_LevelLength = 1000;
inline constexpr std::int64_t k_Rarity = k_Id * k_RarityLength;
inline constexpr std::int64_t k_Max = k_Rarity * k_LevelLength;

constexpr int RPGId(std::int64_t slot) {
    return static_cast<int>(slot % k_Id);
}
constexpr int Rarity(std::int64_t slot) {
    return static_cast<int>(slot % k_Rarity / k_Id);
}
constexpr int Level(std::int64_t slot) {
    return static_cast<int>(slot % k_Max / k_Rarity);
}

constexpr std::int64_t Create(int id, int rarity, int level) {
    return k_Max + level * k_Rarity + rarity * k_Id + id;
}

}  // namespace EquipGear
}  // namespace mm::DataUtility
