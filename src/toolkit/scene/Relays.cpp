/*
 * Raises the component's own event whenever its object's particle system reports stopping.
 */
#include "toolkit/scene/Relays.h"

#include "engine/particles/ParticleSystem.h"

namespace mm {

void ParticleCallback::OnEnable() {
    Listen(Node().Get<ParticleSystem>().stopped, *this, [this] { callback.Raise(); });
}

}  // namespace mm
