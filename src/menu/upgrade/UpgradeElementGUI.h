#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/upgrade/UpgradeOffer.h"
#include "toolkit/widgets/ExButton.h"

namespace mm {

// The cell of one purchase.
class UpgradeAttributesGUI final : public Component {
public:
    enum Look { kActive, kCollected, kInactive, kLookCount };

    Ref<Image> backgroundImage;
    std::array<Sprite, kLookCount> backgroundSprites;
    Ref<Image> iconImage;
    // Behind the icon, unless the cell is inactive; and around the cell, while it can be bought.
    Ref<SceneObject> background1Image, background2Image;
    Ref<ExButton> buttonActive;
    Ref<SceneObject> checkObject;
    Ref<Label> amountText, priceText;

    void SetUpView(UpgradeOffer offer);

private:
    void Show(Look look);
};

// One row of the ladder: the three purchases of a level, and the bar that leads to the next.
class UpgradeElementGUI final : public Component {
public:
    Ref<Label> levelText;
    Ref<Image> lineImage;
    Ref<SceneObject> activeBackground;
    // The foot of the ladder.
    Ref<SceneObject> bottomView;
    Ref<RectTransform> fillRectTransform;
    // The fill's height offset when it is empty and when it is full.
    vec2 fillRect{-800, 0};
    // As kUpgradeStats.
    std::array<Ref<UpgradeAttributesGUI>, kUpgradeStats.size()> attributes;

    UpgradeAttributesGUI& Cell(StatsType stat) const { return *attributes.at(static_cast<size_t>(stat)); }
    void UpdateData(int row);
};

}  // namespace mm
