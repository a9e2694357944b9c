/*
 * Runs the upgrade page: it builds the ladder on first opening, sells upgrades and animates the
 * gain. A click goes through Buy, which makes the purchase, redraws the rows and sends a label
 * flying from the cell to its stat; when it lands, CountUp raises the number shown. Preset and
 * ShowTutorialIfNeed work without the rows, whereas CellOf needs MakeElements to have run. Flying
 * labels are pooled, with a hidden one counting as free.
 */
#include "menu/upgrade/UpgradePage.h"

#include "engine/tween/Tween.h"
#include "menu/frame/MainMenuToolbar.h"
#include "model/dots/DotNotificationManager.h"
#include "model/hero/Hero.h"
#include "model/hero/RPGUserInfo.h"
#include "model/hero/UpgradeData.h"
#include "model/save/UserData.h"
#include "model/stats/RPGDescription.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

constexpr float kCountSeconds = 0.25f;

size_t IndexOf(StatsType stat) {
    return static_cast<size_t>(stat);
}

}  // namespace

int UpgradePage::RowCount() {
    return static_cast<int>(Shared<UpgradeData>().upgradeInfos.size());
}

// Searches from row 0 up and stops at the first row with an affordable, open and unbought upgrade;
// empty if there is none.
std::optional<int> UpgradePage::LowestRowToBuy() {
    for (int row = 0; row < RowCount(); ++row)
        for (const StatsType stat : kUpgradeStats)
            if (UpgradeOffer{row, stat}.CanBuy()) return row;
    return {};
}

// Looks at the first row alone, so one purchase in it, of whatever stat, ends the tutorial.
bool UpgradePage::NeedShowTutorial() {
    const auto& bought = Shared<PlayerData>().GetRPG().UpgradeData;
    return bought.empty() || bought.front() == 0;
}

void UpgradePage::Preset() {
    auto& dots = Shared<DotNotificationManager>();
    if (LowestRowToBuy())
        dots.Show(DotNotificationType::Upgrades);
    else
        dots.Hide(DotNotificationType::Upgrades);
}

bool UpgradePage::ShowTutorialIfNeed() {
    // Without a toolbar to point at, the step is not shown and the caller gets false.
    MainMenuToolbar* toolbar = NeedShowTutorial() ? MainMenuToolbar::Find() : nullptr;
    if (!toolbar) return false;
    toolbar->FocusTab(kUpgradePage)
        .HandScale(-1, 1, 1)
        .SetDelay(TutorialBuilder::kShortDelay)
        .SetTextContent("Your stats can be improved here.")
        .CloseOnFinish(false)
        .Build();
    return true;
}

void UpgradePage::SetActive(bool isOpen) {
    if (!isOpen) {
        // Labels still in flight are hidden, which also returns them to the pool for the next
        // opening.
        for (const auto& label : flyingLabels)
            label->Node().SetActive(false);
        return;
    }
    Shared<DotNotificationManager>().Hide(DotNotificationType::Upgrades);
    if (elements.empty()) MakeElements();
    for (const StatsType stat : kUpgradeStats)
        IntegerText::SetText(*infoHeroText[IndexOf(stat)], Shared<Hero>().GetHeroStats(stat),
                             RPGDescription::StatsSprite(stat), "");

    // With nothing to buy, the page shows the row of the player's current level, which is one less
    // than the level.
    const int row = LowestRowToBuy().value_or(Shared<RPGUserInfo>().GetLevel() - 1);
    // Position 0 is the foot of the ladder, so row 5 of 20 gives 0.25. The clamp matters once the
    // player's level exceeds the number of rows.
    scrollRect->SetNormalizedPosition(Clamp01(static_cast<float>(row) / static_cast<float>(RowCount())));
    UpdateElements();
}

void UpgradePage::MakeElements() {
    elements.resize(static_cast<size_t>(RowCount()));
    // The list runs downwards, so the highest row is created first to put row 0 at the bottom. The
    // index in elements is still the row.
    for (int row = RowCount() - 1; row >= 0; --row) {
        elements[static_cast<size_t>(row)] = Instantiate(*elementContainer, "Row", elementPrefab);
        for (const StatsType stat : kUpgradeStats)
            CellOf({row, stat}).buttonActive->onClick.Subscribe(*this, [this, row, stat] {
                Buy({row, stat});
            });
    }
}

void UpgradePage::UpdateElements() {
    for (int row = 0; const auto& element : elements)
        element->UpdateData(row++);
    // Buy comes through here too, but by then the first row has a purchase, so the step does not
    // return.
    if (NeedShowTutorial()) ShowPurchaseStep();
}

void UpgradePage::ShowPurchaseStep() {
    constexpr UpgradeOffer kFirstAttack{0, StatsType::Attack};
    // The step takes the only click there is, so its cell has to be in view.
    scrollRect->SetNormalizedPosition(0);
    TutorialBuilder::ButtonFocus(*CellOf(kFirstAttack).buttonActive, 5)
        .PosHandGraphic(50, 0)
        .SetDelay(0.3f)
        .SetTextContent("Spend some coins and you will be stronger.")
        .OnClick(Bind(*this, [this, kFirstAttack] { Buy(kFirstAttack); }))
        .Build();
}

void UpgradePage::Buy(UpgradeOffer offer) {
    // Has to be read before the purchase, which adds to this stat.
    const float before = Shared<Hero>().GetHeroStats(offer.stat);
    if (!offer.Buy()) return;
    UpdateElements();

    const UpgradeAttributesGUI& cell = CellOf(offer);
    tween::PunchScale(cell.Node(), vec3(0.12f), 0.3f, {.vibrato = 6});
    SetUpInfoAnimation(cell.amountText->Node().Position(), offer.stat, before, before + offer.Value());
}

void UpgradePage::SetUpInfoAnimation(vec3 position, StatsType stat, float from, float to) {
    audioUpgrade.PlayAudioCue();
    SingleAttachMotion& label = TakeFlyingLabel();
    label.Node().SetPosition(position);
    label.target = infoHeroText[IndexOf(stat)]->Node();
    IntegerText::SetText(*label.text, to - from, std::string(RPGDescription::StatsSprite(stat)) + " +", "");
    // A reused label still has the subscription of its last flight, which would count up the older
    // purchase again.
    label.OnCompleted.Clear();
    label.OnCompleted.Subscribe(*this, [this, &label, stat, from, to] {
        // Frees the label before the count starts, so another purchase can use it at once.
        label.Node().SetActive(false);
        CountUp(stat, from, to);
    });
    label.Node().SetActive(true);
    label.Play();
}

// Creates a label only when all are in flight, so the pool grows to the largest number ever needed
// at once.
SingleAttachMotion& UpgradePage::TakeFlyingLabel() {
    for (const auto& label : flyingLabels)
        if (!label->Node().IsActive()) return *label;
    return *flyingLabels.emplace_back(Instantiate(Node(), "Bonus", singleAttachMotion));
}

// Until this runs the stat shows its old value. Going from 100 to 110, the number climbs while the
// burst plays, rounded to whole numbers by ToInt.
void UpgradePage::CountUp(StatsType stat, float from, float to) {
    textEffect[IndexOf(stat)]->Play();
    Label& label = *infoHeroText[IndexOf(stat)];
    tween::Value(label, from, to, kCountSeconds, [&label, stat](float value) {
        IntegerText::SetText(label, ToInt(value), RPGDescription::StatsSprite(stat));
    });
}

UpgradeAttributesGUI& UpgradePage::CellOf(UpgradeOffer offer) const {
    return elements.at(static_cast<size_t>(offer.row))->Cell(offer.stat);
}

}  // namespace mm
