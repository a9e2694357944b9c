/*
 * Keeps a shared list of the enabled targets and sends rewarded icons to them. Send looks for a
 * target of the item's type and starts a burst toward it, whose first arrival runs the update keys
 * with a time to count up in. Without a target the keys run at once and get no time.
 */
#include "widgets/rewards/RewardParticleTarget.h"

#include "engine/core/Shared.h"
#include "widgets/particles/AttractorParticle.h"

namespace mm {
namespace {

constexpr float kCountUpSeconds = 0.15f;

// The enabled ones, oldest first.
using ParticleTargets = std::vector<Ref<RewardParticleTarget>>;

}  // namespace

void RewardParticleTarget::OnEnable() {
    Shared<ParticleTargets>().emplace_back(this);
}

void RewardParticleTarget::OnDisable() {
    // Dead entries are dropped too, since GetTarget dereferences those it passes.
    std::erase_if(Shared<ParticleTargets>(),
                  [this](const auto& target) { return !target || target.Get() == this; });
}

RewardParticleTarget* RewardParticleTarget::GetTarget(ItemType type) {
    const auto& targets = Shared<ParticleTargets>();
    const auto found = std::find_if(targets.rbegin(), targets.rend(),
                                    [type](const auto& target) { return target->type == type; });
    return found == targets.rend() ? nullptr : found->Get();
}

void RewardParticleTarget::ActiveParticle(SceneObject& start, Sprite icon, UIUpdateKeys keys,
                                          std::function<void()> onEnd) {
    audioCue.PlayAudioCue();
    AttractorParticle& burst = Instantiate(start, "Burst", attractorParticlePrefab);
    burst.Node().SetLocalPosition(vec3(0));
    burst.SetIcon(icon);
    // The burst was centred on `start` first. It now moves under this target but keeps its place
    // on the screen, so it no longer depends on `start`, which may close with its popup.
    burst.Node().SetParent(Node(), true);
    auto onHoming = [this, keys = std::move(keys)]() mutable {
        // Keys are removed as they run, so later arrivals find none left and only raise onArrival.
        for (; !keys.empty(); keys.pop_back())
            if (keys.back()) keys.back()(kCountUpSeconds);
        onArrival.Raise();
    };
    burst.Play(Node(), std::move(onHoming), std::move(onEnd));
}

void RewardParticleTarget::Send(ItemType type, SceneObject& start, Sprite icon, UIUpdateKeys keys,
                                std::function<void()> onEnd) {
    if (RewardParticleTarget* target = GetTarget(type))
        return target->ActiveParticle(start, icon, std::move(keys), std::move(onEnd));
    for (const UIUpdateKey& key : keys)
        if (key) key(std::nullopt);
    if (onEnd) onEnd();
}

}  // namespace mm
