#pragma once

#include "engine/task/Task.h"
#include "engine/tween/Easing.h"
#include "menu/heroes/HeroProgress.h"
#include "menu/preview/HeroUIGraphic.h"
#include "toolkit/audio/AudioCue.h"

namespace mm {

// The hero page's panel on one hero: its model, stars, weapon and own stats, and the button that raises it.
class HeroPageInfo final : public Component {
public:
    Ref<HeroUIGraphic> heroGraphic;
    Ref<Label> nameHero;
    Ref<Image> weaponImage;
    Ref<Label> weaponName, weaponInfo;
    std::vector<Ref<ExToggleImage>> starImage;
    // HP, Attack, Defense.
    std::array<Ref<Label>, 3> baseInfo;

    Ref<ExButton> upgradeButton;
    Ref<Label> upgradeText;
    Ref<SceneObject> dotNotification;

    // A new star flies in and bursts.
    Ref<SceneObject> effectStar, effectStarExplosion;
    Curve effectCurve;
    AudioCue starCue;

    HeroInfo& ShownHero() const { return heroGraphic->Info(); }
    void LoadInfo(HeroInfo& hero);
    // Shows the star that the hero has just gained arriving, and then its stats counting up.
    Task<> LoadInfoWithAnimation();
    void OnClickDeck();

private:
    void OnDisable() override { effectStarExplosion->SetActive(false); }
    Task<> EffectStar(int index);
    void SetStar(int star);
    void SetBaseInfo(vec3 stats);
    void UpgradeButton(const HeroProgress& progress);

    vec3 shownStats{0};
};

}  // namespace mm
