/*
 * Picks the icon of a reward item: the type chooses the source, and for designs, keys and hero
 * fragments the extension then chooses the sprite within it.
 */
#include "model/economy/ItemManager.h"

namespace mm {
namespace {

template <class Key>
Sprite Lookup(const std::map<Key, Sprite>& sprites, Key key) {
    const auto found = sprites.find(key);
    return found == sprites.end() ? Sprite() : found->second;
}

}  // namespace

Sprite ItemManager::GetSprite(ItemType type, std::string_view extension) const {
    switch (type) {
        // A number outside 0 to 5 throws here, unlike an unknown hero or type.
        case ItemType::Design: return graphicDesign.at(static_cast<size_t>(ExtensionNumber(extension)));
        case ItemType::Key: return extension == kRareKeyExtension ? rareKey : epicKey;
        case ItemType::HeroFragment: return Lookup(fragmentSprite, ExtensionNumber(extension));
        default: return Lookup(itemGraphic, type);
    }
}

}  // namespace mm
