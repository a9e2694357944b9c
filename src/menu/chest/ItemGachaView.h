#pragma once

#include "engine/particles/UIParticle.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "menu/cells/GearItem.h"
#include "toolkit/widgets/ExImage.h"

namespace mm {

// Below Epic a piece gets no light of its own.
constexpr bool IsNormalReward(GearRarity rarity) {
    return rarity < GearRarity::Epic;
}
// The look of that light: 0 for Epic, 1 for Legendary, 2 for Divine.
constexpr int SpecialFrame(GearRarity rarity) {
    return static_cast<int>(rarity) - static_cast<int>(GearRarity::Epic);
}

// One piece of gear out of a chest.
class ItemGachaView final : public Component {
public:
    Ref<GearItem> picture;
    // What moves and scales.
    Ref<SceneObject> container;

    Ref<ExPickerImage> effectImage;
    Ref<UIParticle> legendaryParticle;
    Ref<UIParticle> divineParticle;
    // Under and over the piece once it stands in its place.
    Ref<Label> nameText;
    Ref<Label> rarityText;

    void Load(const GearInfo& piece);
    // Pops the piece up at that place in the world, or immediately stands it in its own.
    void ShowItemFrom(vec3 position, bool immediately);

private:
    Task<> PlayEffect();
};

}  // namespace mm
