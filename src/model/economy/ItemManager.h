#pragma once

#include <array>
#include <map>

#include "engine/ui/Sprite.h"
#include "model/economy/EconomicContent.h"
#include "model/gear/GearType.h"

namespace mm {

// The icons of reward items. The launch's one is Shared<ItemManager>().
struct ItemManager {
    // For the types whose extension does not matter.
    std::map<ItemType, Sprite> itemGraphic;
    std::array<Sprite, kGearCount> graphicDesign;
    Sprite rareKey;
    Sprite epicKey;
    // By hero id.
    std::map<int, Sprite> fragmentSprite;

    // An empty sprite for a hero or a type without one.
    Sprite GetSprite(ItemType type, std::string_view extension = {}) const;
};

}  // namespace mm
