/*
 * Shows the state of the upgrade ladder without changing it. UpdateData draws a row's level, line
 * and progress bar from the player's level, then has each cell draw its own UpgradeOffer. It has
 * to be called again after a purchase, since nothing here listens for changes.
 */
#include "menu/upgrade/UpgradeElementGUI.h"

#include "engine/core/Shared.h"
#include "model/hero/RPGUserInfo.h"
#include "toolkit/text/IntegerText.h"
#include "widgets/theme/Style.h"

namespace mm {
namespace {

constexpr Color kRefused{0.909804f, 0.1490196f, 0.1176471f, 1};
constexpr Color kReachedLine{1, 0.9254903f, 0.1058824f, 1};
constexpr Color kUnreachedLine{0.2509804f, 0.2509804f, 0.2509804f, 1};
constexpr float kFillWidth = 51.7f;

}  // namespace

void UpgradeAttributesGUI::SetUpView(UpgradeOffer offer) {
    IntegerText::SetText(*amountText, offer.Value(), "+", "");
    // A bought cell needs no price, as Show hides its button.
    if (offer.IsBought()) return Show(kCollected);

    const bool canBuy = offer.CanBuy();
    // An open offer that costs too much still shows its cost, in red, while one not yet open shows
    // the level it needs: row 4 asks for level 5.
    if (offer.IsOpen())
        IntegerText::SetText(*priceText, offer.Cost(), "<sprite=5>", canBuy ? "<sprite=6>" : "");
    else
        IntegerText::SetText(*priceText, offer.row + 1, "Level ");
    priceText->color = canBuy ? kWhite : kRefused;
    priceText->outlineColor = canBuy ? theme::kInk : theme::kCream;
    buttonActive->SetInteractable(canBuy);
    Show(canBuy ? kActive : kInactive);
}

void UpgradeAttributesGUI::Show(Look look) {
    backgroundImage->sprite = backgroundSprites[look];
    iconImage->color = look == kInactive ? theme::kDimmed : kWhite;
    background1Image->SetActive(look != kInactive);
    background2Image->SetActive(look == kActive);
    buttonActive->Node().SetActive(look != kCollected);
    checkObject->SetActive(look == kCollected);
}

void UpgradeElementGUI::UpdateData(int row) {
    const RPGUserInfo& user = Shared<RPGUserInfo>();
    const int level = row + 1;
    const bool isPassed = level < user.GetLevel();
    // At level 3 with half the progress made, rows 0 and 1 are full, row 2 is half full and the
    // rows above are empty.
    const float progress = isPassed ? 1 : level == user.GetLevel() ? user.GetLevelProgress() : 0;

    bottomView->SetActive(row == 0);
    IntegerText::SetText(*levelText, level + 1);
    fillRectTransform->SetSizeDelta({kFillWidth, Lerp(fillRect.x, fillRect.y, progress)});
    activeBackground->SetActive(isPassed);
    lineImage->color = isPassed ? kReachedLine : kUnreachedLine;
    for (const StatsType stat : kUpgradeStats)
        Cell(stat).SetUpView({row, stat});
}

}  // namespace mm
