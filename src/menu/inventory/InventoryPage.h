#pragma once

#include <map>

#include "engine/core/Shared.h"
#include "engine/task/Task.h"
#include "menu/frame/BasePage.h"

namespace mm {

class Gear;
class GearInInventory;
class HeroInInventory;

// The page of the hero's gear: what is worn above, what is owned below.
class InventoryPage final : public BasePage {
public:
    // True while the first-gear tutorial runs, which leads from here to the shop and back. It is not saved.
    static bool& InventoryTutorial() { return Shared<Tutorial>().isRunning; }

    Ref<HeroInInventory> heroInfo;
    Ref<GearInInventory> gearInInventory;
    Ref<SceneObject> loadingView;

    void SetActive(bool isOpen) override;
    void Preset() override;
    void OnReFocus() override;
    bool ShowTutorialIfNeed() override;

    void OnClick_Merge();

private:
    struct Tutorial {
        bool isRunning = false;
    };

    void OnEnable() override;
    Task<> LoadGraphic();
    void SetLoading(bool isLoading);

    // By id. Empty until the first opening has loaded them.
    std::map<int, Ref<Gear>> allGearInGame;
};

BasePage& BuildInventoryPage(SceneObject& root);

}  // namespace mm
