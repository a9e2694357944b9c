#pragma once

#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "model/stats/StatsModifier.h"

namespace mm {

class UnitGraphic;

// One status effect, which shows on a body or waits for one. It frees itself when its particles have ended.
class RPGEffectElement : public Component {
public:
    EffectRecallType recallType = EffectRecallType::None;
    // Where it sits: from the body's health bar, or from its feet.
    bool guiPosition = false;
    vec3 positionOffset{0};
    // Where it waits.
    Ref<SceneObject> container;

    bool IsEmpty() const { return !target; }
    bool IsTarget(const UnitGraphic& body) const { return target.Get() == &body; }
    // From its start.
    void Play(UnitGraphic& body);
    void Release();

private:
    Ref<UnitGraphic> target;
};

// Shows heals, buffs and stuns on bodies, and uses their objects again: Shared<RPGEffect>().
class RPGEffect : public Asset {
public:
    std::map<EffectType, Prefab<RPGEffectElement>> templates;

    void SetContainer(SceneObject& parent) { container = parent; }
    // Forgets every element; their objects stay.
    void ReleaseAllEffect() { effectElements.clear(); }

    void UpdateEffect(UnitGraphic& body, EffectType type);
    void ClearEffect(const UnitGraphic& body);
    void ClearEffect(const UnitGraphic& body, EffectType type);

private:
    RPGEffectElement& FreeElement(EffectType type);

    Ref<SceneObject> container;
    std::map<EffectType, std::vector<Ref<RPGEffectElement>>> effectElements;
};

}  // namespace mm
