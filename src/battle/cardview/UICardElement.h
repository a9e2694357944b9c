#pragma once

#include <functional>
#include <vector>

#include "battle/cards/SelectCardLogic.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/ExButton.h"
#include "toolkit/widgets/ExImage.h"
#include "toolkit/widgets/GroupColorUI.h"
#include "toolkit/widgets/UIElement.h"

namespace mm {

// One card on offer: a reel of icons that spins and stops on the card's own, which then shows its face.
class UICardElement final : public Component {
public:
    using OnClickCard = std::function<void(CardModifier&)>;

    // The face, hidden while the reel spins. The pickers go by rarity.
    Ref<UIElement> cardInfos;
    Ref<ExPickerImage> backgroundImage;
    Ref<ExPickerImage> iconBackgroundImage;
    Ref<ExPickerImage> topIconImage;
    Ref<Label> rarityText;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    // A row of slots, each with a filled star as its first child.
    Ref<SceneObject> starGroup;
    Ref<ExButton> buttonBuy;
    Ref<ExToggleImage> costBackground;
    Ref<Label> costText;

    // What tells the rarity while the reel spins.
    Ref<GroupColorUI> colorFrameGradient;
    Ref<Glow> glow;
    Ref<Image> glowFrame;

    // The reel. Image i rests `itemHeight` times i below the window, and the first gets the card's icon.
    Ref<TweenPlayer> showAnimation;
    std::vector<Ref<Image>> itemGraphics;
    float itemHeight = 0;
    float scrollSpeed = 100;
    float slowDownSpeed = 10;
    int spinRounds = 3;

    // Half a second before the card takes that rarity's colour.
    Event<> upEpic;
    Event<> upLegend;
    // For each icon that comes into the window, and when the reel has stopped.
    Event<> onTick;
    Event<> OnScrollCompleted;
    // The view closes; true when this card was taken.
    Event<bool> OnSelectEvent;

    // Also starts the reel.
    void SetUp(CardModifier& card, const CardPools& pools, int budget, OnClickCard callback);
    void UpdateCost(int budget);
    void SetRarity(CardRarity rarity);
    bool IsScrolling() const { return isScrolling; }

    void EnableClick() { buttonBuy->SetInteractable(true); }
    void OnClick() { onClickCard(*cardData); }
    // Tells the element which cards the player took.
    void Selected(const CardSet& taken);

private:
    void OnDisable() override;
    void Update() override;

    void ShowStars();
    void StartAnimation(const CardPools& pools);
    void Wrap(Image& item);
    Task<> Rise();
    void StopReel();
    void RestReel();
    Sprite RandomIcon() const;

    Ref<CardModifier> cardData;
    OnClickCard onClickCard;
    CardPools reelPools;
    Task<> rising;
    int totalRounds = 0;
    bool isScrolling = false;
};

}  // namespace mm
