#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace mm {

class Image;
class Label;
class RPGGraphicUI;
class UnitStats;

// A unit's health bar. After a hit its fill slides down, and a second fill trails behind that.
class UnitGUI : public Component {
public:
    Ref<Image> currentFill;
    Ref<Image> hitFill;
    Ref<Label> healthAmount;
    Ref<SceneObject> defenceObject;
    Ref<Label> defenceText;
    // How fast the two fills fall, in bars a second, and how long the trailing one waits first.
    float speedCurrent = 4;
    float speedHit = 1.2f;
    float delaySetHit = 0.35f;

    void SetUp(Ref<RPGGraphicUI> pool) { returnToPool = pool; }
    // Without a pool it only hides.
    void ReturnToPool();

    void SetHealthValue(const UnitStats& hp);
    void SetDefenceValue(float defence);

private:
    void LateUpdate() override;
    // No lower than the health.
    void SetFill(Image& fill, float value) const;

    Ref<RPGGraphicUI> returnToPool;
    float targetValue = 1;
    float currentDelaySetHit = 0;
};

// The hero's health bar, and a pool of them for the enemies. In a crowd, those stack up.
class RPGGraphicUI : public Component {
public:
    Prefab<UnitGUI> guiPrefab;
    Ref<UnitGUI> playerGUI;
    int initCount = 6;

    UnitGUI& GetGUI(bool isPlayer);
    void ReturnToPool(UnitGUI& bar);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void AddBar();

    // Those that enemies carry.
    std::vector<Ref<UnitGUI>> shown;
    std::deque<Ref<UnitGUI>> pool;
};

}  // namespace mm
