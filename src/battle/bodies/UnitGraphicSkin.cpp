/*
 * Passes a skin number to the skin components on and below an object; each looks up its entry and
 * hands it to the renderer or particle system beside it.
 */
#include "battle/bodies/UnitGraphicSkin.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"

namespace mm {
namespace {

// Skin 1 reads entry 1, or entries 2 and 3 with `isRange`. at() throws when the table is too
// short, and also for a negative skin, which the cast makes huge.
template <class T>
std::pair<T, std::optional<T>> EntriesOf(const std::vector<T>& table, int skin, bool isRange) {
    const auto index = static_cast<size_t>(skin);
    if (isRange) return {table.at(2 * index), table.at(2 * index + 1)};
    return {table.at(index), std::nullopt};
}

}  // namespace

void UnitGraphicSkin::Dress(const SceneObject& object, int index) {
    for (UnitGraphicSkin* part : object.FindAllInChildren<UnitGraphicSkin>())
        part->SetSkin(index);
}

void UnitGraphicSkinnedMeshRenderer::SetSkin(int index) {
    Node().Get<ModelRenderer>().SetSkin(index);
}

void UnitGraphicSkinParticleStartColor::SetSkin(int index) {
    const auto [color, other] = EntriesOf(colors, index, isRange);
    Node().Get<ParticleSystem>().SetStartColor(color, other);
}

void UnitGraphicSkinParticleColorLifetime::SetSkin(int index) {
    const auto [gradient, other] = EntriesOf(colors, index, isRange);
    Node().Get<ParticleSystem>().SetColorOverLifetime(gradient, other);
}

}  // namespace mm
