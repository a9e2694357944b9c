/*
 * Opens a chest for a key or, without one, for gems. The price is taken first and given back if
 * the opening throws. The label follows the wallet: it is refreshed when the entry is enabled,
 * when a reward popup becomes active and after a chest has opened.
 */
#include "menu/shop/ShopChestButton.h"

#include <fmt/core.h>

#include "flow/GameCommand.h"
#include "flow/events/FlowObservable.h"
#include "model/Elements.h"
#include "model/economy/GachaEventChannel.h"
#include "model/save/UserData.h"

namespace mm {
namespace {

constexpr const char* kReason = "gacha_chest";

PlayerResources& Wallet() {
    return Shared<PlayerData>().GetPlayerResources();
}

}  // namespace

void ShopChestButton::OnEnable() {
    ShopButton::OnEnable();
    UpdateContent();
    // The entries beside it hand out keys.
    Listen(FlowObservable::Event<PopupRewardElement>().OnActive, *this, &ShopChestButton::UpdateContent);
}

void ShopChestButton::UpdateContent() {
    const int keys = Wallet().GetValue(keyType);
    priceText->SetText(keys > 0 ? fmt::format(fmt::runtime(keyFormat), keys) : GemPriceText(gemNeed));
}

void ShopChestButton::OnClick_Event() {
    // A key is tried first, and gems when that fails. Gacha is told what was paid, so that a
    // refund returns the same kind and amount.
    if (Wallet().DecreaseResources(keyType, 1, kReason))
        Gacha(keyType, 1).Detach();
    else if (PayGems(gemNeed, kReason))
        Gacha(ResourcesType::Gem, gemNeed).Detach();
}

Task<> ShopChestButton::Gacha(ResourcesType paidIn, int paid) {
    // Lives as long as the coroutine, so input stays blocked across the wait and is released on
    // either way out.
    const InputBlocker blocker;
    try {
        co_await Shared<GachaEventChannel>().GachaChest(chestType);
    } catch (const std::exception&) {
        Wallet().IncreaseResources(paidIn, paid, kReason);
        throw;
    }
    UpdateContent();
}

void ShopSpecialChestButton::UpdateContent() {
    // With a limit of 50 and a count of 12, the text promises an Epic in 38 opens.
    const int opensLeft =
        Shared<GachaEventChannel>().epicHardPity - Shared<PlayerData>().Value().currentEpicHardPity;
    epicHardPity->SetText(fmt::format(
        "Get an <color=#EA00FF>Epic</color> in <size=38><color=#FFEA00>{}</color></size> opens", opensLeft));
    ShopChestButton::UpdateContent();
}

}  // namespace mm
