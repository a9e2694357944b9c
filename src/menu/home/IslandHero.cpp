#include "menu/home/IslandHero.h"

#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "model/hero/Hero.h"

namespace mm {

void IslandHero::StandOn(SceneObject& island) {
    SceneObject& spot = island.Get<ModelRenderer>().Joint("hero");
    if (Node().Parent() == &spot) return;
    Node().SetParent(spot);
    tween::Complete(Node());
    Node().SetLocalPosition(kUp * 1.6f);
    tween::LocalMoveY(Node(), 0, 0.5f).SetEase(Ease::OutBounce);
}

}  // namespace mm
