/*
 * Puts the chosen hero's model on an island, dropping it in with a bounce when the island is a new
 * one.
 */
#include "menu/home/IslandHero.h"

#include "engine/core/Shared.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "model/hero/Hero.h"

namespace mm {
namespace {

constexpr float kDropHeight = 1.6f;
constexpr float kDropSeconds = 0.5f;

}  // namespace

void IslandHero::StandOn(SceneObject& island) {
    if (const std::string& key = Shared<Hero>().Info().graphic; key != bodyKey) {
        if (body) body->Destroy();
        body = Shared<AssetStore>().Instantiate(key, Node());
        bodyKey = key;
    }

    SceneObject& spot = island.Get<ModelRenderer>().Joint("hero");
    // On the same island there is no second drop, though the body may have changed above.
    if (Node().Parent() == &spot) return;
    Node().SetParent(spot);
    // Ends a drop still under way, which would otherwise fight the new one over the height.
    tween::Complete(Node());
    Node().SetLocalPosition(kUp * kDropHeight);
    tween::LocalMoveY(Node(), 0, kDropSeconds).SetEase(Ease::OutBounce);
}

}  // namespace mm
