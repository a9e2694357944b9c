/*
 * Keeps a counter's text and width in step with the player's wallet. A change reported by
 * OnResourcesDataChange is drawn at once, while GetUIUpdateKey gives out a callback that draws the
 * new amount or counts up to it. Both ways end in UpdateData, which settles text and size
 * together.
 */
#include "widgets/counters/ResourceCounter.h"

#include "engine/tween/Tween.h"
#include "model/save/UserData.h"
#include "toolkit/text/IntegerText.h"

namespace mm {

void UIPlayerResourceInformation::OnEnable() {
    PlayerResources& wallet = Shared<PlayerData>().GetPlayerResources();
    Listen(wallet.OnResourcesDataChange, *this, &UIPlayerResourceInformation::OnUpdateDisplayResources);
    Listen(wallet.GetResourcesUpdateKey, *this,
           [this](ResourcesType type, int from, int to, UIUpdateKey& key) {
               key = GetUIUpdateKey(type, from, to);
           });
    // Shows the present amount without waiting for a first change.
    UpdateData(wallet.GetValue(resourcesType()));
}

void UIFinanceInformation::OnDisable() {
    tween::Kill(*this);
}

void UIFinanceInformation::OnUpdateDisplayResources(ResourcesType type, int amount) {
    if (type != financeType) return;
    // A count that ran on would end on an amount that is no longer true.
    tween::Kill(*this);
    UpdateData(amount);
}

UIUpdateKey UIFinanceInformation::GetUIUpdateKey(ResourcesType type, int oldAmount, int newAmount) {
    if (type != financeType) return {};
    return Bind(*this, [=, this](std::optional<float> seconds) {
        seconds ? CountUp(oldAmount, newAmount, *seconds) : UpdateData(newAmount);
    });
}

void UIFinanceInformation::UpdateData(int amount) {
    constexpr float kLeastShrink = 0.4f;
    IntegerText::SetText(*amountText, amount);
    const float width = amountText->PreferredWidth() + offset;
    // Text may shrink to 40 percent, such as from 30 to 12, only when it would pass maxWidth.
    amountText->minFontSize = width > maxWidth ? amountText->fontSize * kLeastShrink : 0;
    Rect().SetSizeDelta({std::clamp(width, minWidth, maxWidth), Rect().SizeDelta().y});
}

void UIFinanceInformation::CountUp(int from, int to, float seconds) {
    // The tween belongs to this counter, so the kills above reach it. A double holds every int
    // exactly, which a float stops doing above 16,777,216.
    tween::Value<double>(*this, from, to, seconds, [this](double amount) {
        CountStep(RoundToInt(amount));
    }).OnComplete([=, this] { UpdateData(to); });
}

void UIFinanceInformation::CountStep(int amount) {
    const size_t lastContentLength = amountText->Text().size();
    IntegerText::SetText(*amountText, amount);
    // Measures again only when the length changes, as from 99 to 100; the completion calls
    // UpdateData in any case.
    if (amountText->Text().size() != lastContentLength) UpdateData(amount);
}

}  // namespace mm
