#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "model/economy/EconomicContent.h"
#include "model/economy/PlayerResources.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

class AttractorParticle;

// A place on the screen that rewards of one type fly to.
class RewardParticleTarget final : public Component {
public:
    ItemType type = ItemType::Coin;
    Prefab<AttractorParticle> attractorParticlePrefab;
    AudioCue audioCue;
    // Raised for every icon that arrives.
    Event<> onArrival;

    // Of the enabled targets of that type the one enabled last, or null.
    static RewardParticleTarget* GetTarget(ItemType type);

    // Sends a burst of icons here from `start`. The first to arrive runs the keys.
    void ActiveParticle(SceneObject& start, Sprite icon, UIUpdateKeys keys, std::function<void()> onEnd = {});
    // The same to the target of that type. Without one, the keys and `onEnd` run at once.
    static void Send(ItemType type, SceneObject& start, Sprite icon, UIUpdateKeys keys,
                     std::function<void()> onEnd = {});

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Makes rewards of that type fly to the pivot of `icon`, which bumps as they arrive.
RewardParticleTarget& AddRewardTarget(SceneObject& icon, ItemType type);

}  // namespace mm
