#pragma once

#include "model/economy/PlayerResources.h"
#include "widgets/theme/Piece.h"

namespace mm {

// Follows one currency of the wallet while it is enabled.
class UIPlayerResourceInformation : public Component {
protected:
    void OnEnable() override;

    virtual ResourcesType resourcesType() const = 0;
    // These two hear of every currency.
    virtual void OnUpdateDisplayResources(ResourcesType type, int amount) = 0;
    virtual UIUpdateKey GetUIUpdateKey(ResourcesType type, int oldAmount, int newAmount) = 0;
    virtual void UpdateData(int amount) = 0;
};

// A currency as a number in a pill whose width follows the number.
class UIFinanceInformation final : public UIPlayerResourceInformation {
public:
    ResourcesType financeType = ResourcesType::Coin;
    Ref<Label> amountText;
    // The pill's width beyond that of the text.
    float offset = 0;
    float minWidth = 50;
    // A number that needs more is shrunk.
    float maxWidth = 200;

private:
    void OnDisable() override;

    ResourcesType resourcesType() const override { return financeType; }
    void OnUpdateDisplayResources(ResourcesType type, int amount) override;
    UIUpdateKey GetUIUpdateKey(ResourcesType type, int oldAmount, int newAmount) override;
    void UpdateData(int amount) override;

    void CountUp(int from, int to, float seconds);
    void CountStep(int amount);
};

// A pill with the currency's icon on its left end, 200 to 280 wide. Coins, gems and experience that are
// rewarded fly to that icon.
theme::Piece<UIFinanceInformation> AddResourceCounter(SceneObject& parent, ResourcesType type);

}  // namespace mm
