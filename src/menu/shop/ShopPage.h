#pragma once

#include "engine/ui/ScrollView.h"
#include "menu/frame/BasePage.h"
#include "menu/shop/ShopChestButton.h"

namespace mm {

// The page of chests and offers. It reports its visits, and leads the first-gear tutorial through the free
// chest and back to the inventory.
class ShopPage final : public BasePage {
public:
    // Where the price of a chest stands from the centre of its card: the tutorial's hand points there.
    static constexpr float kChestPriceY = -255;

    Ref<ShopChestButton> buttonNormalChest;
    Ref<ScrollView> scroll;

    void SetActive(bool isOpen) override;

private:
    void ShowFirstOpenTutorial();
    void OnGachaRelease();

    // The game time at which the page was opened; not above 0 while it is closed.
    double durationShop = -1;
};

BasePage& BuildShopPage(SceneObject& page);

}  // namespace mm
