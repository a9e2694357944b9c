#pragma once

#include <vector>

#include "battle/cards/CardEconomicController.h"
#include "battle/cardview/UICardElement.h"
#include "engine/ui/Canvas.h"
#include "toolkit/audio/AudioCue.h"
#include "toolkit/tracker/TrackerEvents.h"

namespace mm {

// The offer after a ball drop: the player buys one card, and may watch ads for more balls, other cards or all
// of them. Input is blocked while it opens, spins and closes.
class UICardView final : public Component, public IUISelectCard {
public:
    // Its object holds all the rest.
    Ref<Image> backgroundImage;
    Ref<SceneObject> titleTransform;
    Ref<SceneObject> cardView;
    std::vector<Ref<UICardElement>> cardElements;

    // The three ad offers.
    Ref<CanvasGroup> buttonView;
    Ref<ExButton> x2Button;
    Ref<Label> x2Text;
    Ref<ExButton> getAllButton;
    Ref<Label> getAllText;

    AudioCue pickUpSound;
    AudioCue pickSound;

    void OpenView(const CardSet& offer, const CardPools& pools, int waveIndex) override;
    void RefreshOpenView(const CardSet& offer, const CardPools& pools) override;

    void OnClick_Card(CardModifier& card);
    void OnClick_GetAll();
    void OnClick_x2Ball();
    void OnClick_ReRoll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Store(const CardSet& offer, const CardPools& pools);
    void OfferAd(const std::string& placement, std::string_view trackedAs, std::function<void()> reward);
    void RefreshPrices();
    Task<> Open();
    Task<> Spin();
    Task<> Close(CardSet taken);

    CardSet cards;
    CardPools cardPools;
    Feature_LEVEL_TRACK selectCardTrack;
    // Opening, spinning or closing.
    Task<> step;
    bool isChoosing = false;
    bool isUseX2 = false;
};

UICardView& AddCardView(SceneObject& parent);

}  // namespace mm
