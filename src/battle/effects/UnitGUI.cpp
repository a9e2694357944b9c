#include "battle/effects/UnitGUI.h"

#include "engine/core/Time.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/stats/UnitStats.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

// How far the health's number makes way for the defence's badge.
constexpr float kBadgeRoom = 0.0653f / WorldCanvas::kUsualScale;

}  // namespace

void UnitGUI::ReturnToPool() {
    if (returnToPool)
        returnToPool->ReturnToPool(*this);
    else
        Node().SetActive(false);
}

void UnitGUI::SetHealthValue(const UnitStats& hp) {
    IntegerText::SetText(*healthAmount, std::max(0, ToInt(std::ceil(hp.Value()))));
    targetValue = hp.MaxValue() > 0 ? Clamp01(hp.Value() / hp.MaxValue()) : 0;
    SetFill(*currentFill, currentFill->fillAmount);
    SetFill(*hitFill, hitFill->fillAmount);
    currentDelaySetHit = delaySetHit;
}

void UnitGUI::SetDefenceValue(float defence) {
    defenceObject->SetActive(defence > 0);
    healthAmount->Rect().SetAnchoredPosition({defence > 0 ? kBadgeRoom : 0, 0});
    if (defence > 0) IntegerText::SetText(*defenceText, defence);
}

void UnitGUI::LateUpdate() {
    currentDelaySetHit -= Time::Delta();
    SetFill(*currentFill, currentFill->fillAmount - speedCurrent * Time::Delta());
    if (currentDelaySetHit <= 0) SetFill(*hitFill, hitFill->fillAmount - speedHit * Time::Delta());
}

void UnitGUI::SetFill(Image& fill, float value) const {
    fill.fillAmount = std::max(value, targetValue);
}

UnitGUI& RPGGraphicUI::GetGUI(bool isPlayer) {
    if (isPlayer) return *playerGUI;
    if (pool.empty()) AddBar();
    UnitGUI& bar = *pool.front();
    pool.pop_front();
    bar.Node().SetActive(true);
    return bar;
}

void RPGGraphicUI::ReturnToPool(UnitGUI& bar) {
    bar.Node().SetActive(false);
    bar.Node().SetParent(Node());
    pool.push_back(bar);
}

void RPGGraphicUI::OnCreate() {
    for (int i = 0; i < initCount; ++i)
        AddBar();
}

void RPGGraphicUI::AddBar() {
    UnitGUI& bar = guiPrefab(Node().AddChild("Health Bar", false));
    bar.SetUp(*this);
    pool.push_back(bar);
}

}  // namespace mm
