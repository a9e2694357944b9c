#pragma once

#include <string>

#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "menu/shop/ShopButton.h"
#include "model/economy/GearGachaData.h"
#include "model/economy/PlayerResources.h"

namespace mm {

// Opens a gear chest for one key or, without a key, for gems.
class ShopChestButton : public ShopButton {
public:
    GachaChestType chestType = GachaChestType::Normal;
    ResourcesType keyType = ResourcesType::RareKey;
    // {0} stands for the keys owned.
    std::string keyFormat;
    int gemNeed = 0;
    Ref<Label> priceText;

    void OnClick_Event() final;
    virtual void UpdateContent();

private:
    void OnEnable() override;
    // Gives back what was paid if the roll fails.
    Task<> Gacha(ResourcesType paidIn, int paid);
};

// Also counts down to the guaranteed Epic.
class ShopSpecialChestButton final : public ShopChestButton {
public:
    Ref<Label> epicHardPity;

    void UpdateContent() override;
};

}  // namespace mm
