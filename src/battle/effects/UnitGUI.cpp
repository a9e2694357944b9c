/*
 * Moves the fills of health bars and hands the bars out. SetHealthValue stores the health's share
 * as a floor, and each frame the fills slide down towards it, the trailing one after a wait.
 * RPGGraphicUI lends bars to enemies from a pool and lifts the shown ones off those below them;
 * the hero's bar stands outside both.
 */
#include "battle/effects/UnitGUI.h"

#include "battle/arena/BattleView.h"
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
// The room that a bar takes on the screen, in world units, and how fast one moves out of another's way.
constexpr vec2 kBarRoom{0.75f, 0.38f};
constexpr float kStackSpeed = 3;

// Near enough where an object is on the screen, in world units.
vec2 AsSeen(const SceneObject& object) {
    // Turning by the camera's pitch, reversed, lines x and y up with the screen, and the depth is
    // then dropped.
    return AngleAxis(-battleview::kAngles.x, kRight) * object.Position();
}

}  // namespace

void UnitGUI::ReturnToPool() {
    if (returnToPool)
        returnToPool->ReturnToPool(*this);
    else
        Node().SetActive(false);
}

void UnitGUI::SetHealthValue(const UnitStats& hp) {
    // Rounded up, so that a unit with 0.2 health left reads 1 and not 0.
    IntegerText::SetText(*healthAmount, std::max(0, ToInt(std::ceil(hp.Value()))));
    targetValue = hp.MaxValue() > 0 ? Clamp01(hp.Value() / hp.MaxValue()) : 0;
    // Sets both fills again against the new floor. A heal from 0.4 to 0.7 lifts them to 0.7 at
    // once, while after a hit they stay put here and LateUpdate lowers them.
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
    shown.push_back(bar);
    bar.Node().SetActive(true);
    return bar;
}

void RPGGraphicUI::ReturnToPool(UnitGUI& bar) {
    bar.Node().SetActive(false);
    bar.Node().SetParent(Node());
    std::erase(shown, Ref(bar));
    pool.push_back(bar);
}

void RPGGraphicUI::OnCreate() {
    for (int i = 0; i < initCount; ++i)
        AddBar();
}

void RPGGraphicUI::LateUpdate() {
    const auto home = [](const Ref<UnitGUI>& bar) { return AsSeen(*bar->Node().Parent()); };
    // From the lowest to the highest, so that each bar below has been moved for this frame before
    // the ones above it are measured against it.
    std::ranges::sort(shown, {}, [&](const auto& bar) { return home(bar).y; });

    for (auto bar = shown.begin(); bar != shown.end(); ++bar) {
        const vec2 wanted = home(*bar);
        float lift = 0;
        for (auto lower = shown.begin(); lower != bar; ++lower) {
            const vec2 taken = AsSeen((*lower)->Node());
            // With a lower bar at height 1.0 and this one's home at 1.2, the lift is 1.0 + 0.38 -
            // 1.2 = 0.18. A bar far enough below gives a negative number, which the maximum with 0
            // ignores.
            if (std::abs(taken.x - wanted.x) < kBarRoom.x)
                lift = std::max(lift, taken.y + kBarRoom.y - wanted.y);
        }
        SceneObject& object = (*bar)->Node();
        object.SetLocalPosition(kUp *
                                MoveTowards(object.LocalPosition().y, lift, kStackSpeed * Time::Delta()));
    }
}

void RPGGraphicUI::AddBar() {
    UnitGUI& bar = guiPrefab(Node().AddChild("Health Bar", false));
    bar.SetUp(*this);
    pool.push_back(bar);
}

}  // namespace mm
