/*
 * Shows one piece from a chest, either popping up on its own or standing in the line-up. Load must
 * come first, because the effects read the rarity back from the picture.
 */
#include "menu/chest/ItemGachaView.h"

#include "engine/core/Enum.h"
#include "engine/tween/Tween.h"
#include "widgets/theme/Style.h"

namespace mm {

void ItemGachaView::Load(const GearInfo& piece) {
    picture->Load(piece);
    nameText->SetText(piece.data->gearName);
    rarityText->SetText(EnumName(piece.rarity));
    rarityText->color = theme::RarityTextColor(piece.rarity);
}

void ItemGachaView::ShowItemFrom(vec3 position, bool immediately) {
    // The popup hides the piece 1.15 s after it pops up, so this trip home at 1.3 s falls after
    // that.
    constexpr float kReturnAt = 1.3f;
    constexpr float kReturnSeconds = 0.01f;
    Node().SetActive(true);
    nameText->Node().SetActive(immediately);
    rarityText->Node().SetActive(immediately);
    // A sequence still pending from the pop would otherwise move and scale the container after it
    // has been set here.
    tween::Kill(*this);
    if (immediately) {
        container->SetLocalScale(1).SetLocalPosition(vec3(0));
    } else {
        container->SetPosition(position).SetLocalScale(0);
        Sequence(*this)
            .Insert(0, tween::Scale(*container, 1.2f, 0.3f).SetEase(Ease::OutBack))
            .Insert(kReturnAt, tween::LocalMove(*container, vec3(0), kReturnSeconds).SetEase(Ease::OutExpo))
            .Insert(kReturnAt, tween::Scale(*container, 1, kReturnSeconds).SetEase(Ease::OutBack));
    }
    PlayEffect().Detach();
}

Task<> ItemGachaView::PlayEffect() {
    co_await NextFrame();
    const GearRarity gearRarity = picture->Info().value().rarity;
    effectImage->Node().SetActive(!IsNormalReward(gearRarity));
    effectImage->SetFrame(SpecialFrame(gearRarity));
    // At most one of the two plays; an Epic piece has the glow alone.
    for (const auto& [particle, rarity] : {std::pair{legendaryParticle, GearRarity::Legendary},
                                           std::pair{divineParticle, GearRarity::Divine}}) {
        particle->Node().SetActive(gearRarity == rarity);
        if (gearRarity == rarity) particle->Play();
    }
}

}  // namespace mm
