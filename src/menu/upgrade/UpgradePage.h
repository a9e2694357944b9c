#pragma once

#include <optional>
#include <vector>

#include "engine/particles/UIParticle.h"
#include "engine/ui/ScrollView.h"
#include "menu/frame/BasePage.h"
#include "menu/upgrade/UpgradeElementGUI.h"
#include "toolkit/audio/AudioCue.h"
#include "toolkit/motion/AttachMotion.h"

namespace mm {

// The ladder of stat upgrades, a row for each player level with the first at the bottom, under the hero's
// stats. It carries the first tutorial.
class UpgradePage final : public BasePage {
public:
    // As kUpgradeStats.
    std::array<Ref<Label>, kUpgradeStats.size()> infoHeroText;
    std::array<Ref<UIParticle>, kUpgradeStats.size()> textEffect;
    AudioCue audioUpgrade;

    Prefab<UpgradeElementGUI> elementPrefab;
    Ref<SceneObject> elementContainer;
    Ref<ScrollView> scrollRect;
    // The label that flies from a bought cell to its stat.
    Prefab<SingleAttachMotion> singleAttachMotion;

    void SetActive(bool isOpen) override;
    void Preset() override;
    bool ShowTutorialIfNeed() override;

private:
    static int RowCount();
    static std::optional<int> LowestRowToBuy();
    static bool NeedShowTutorial();

    void MakeElements();
    void UpdateElements();
    void ShowPurchaseStep();

    void Buy(UpgradeOffer offer);
    void SetUpInfoAnimation(vec3 position, StatsType stat, float from, float to);
    SingleAttachMotion& TakeFlyingLabel();
    void CountUp(StatsType stat, float from, float to);
    UpgradeAttributesGUI& CellOf(UpgradeOffer offer) const;

    // By row.
    std::vector<Ref<UpgradeElementGUI>> elements;
    // Those that are hidden are idle.
    std::vector<Ref<SingleAttachMotion>> flyingLabels;
};

BasePage& BuildUpgradePage(SceneObject& page);

}  // namespace mm
