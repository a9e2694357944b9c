/*
 * Shows a level and the way to the next as a number and a sliding bar, either at once or animated.
 * Both ways first complete a running tween, so its Settle has run before the new amount is used.
 * Settle moves Shared<RPGUserInfo>() and lastExpValue together, and the next animation starts from
 * the latter.
 */
#include "menu/header/UserInfoGUI.h"

#include "engine/core/Shared.h"
#include "engine/tween/Tween.h"
#include "model/hero/RPGUserInfo.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

// How long the full bar stands before it starts again.
constexpr float kFullSeconds = 0.05f;
constexpr vec3 kLevelPunch{1.15f};

}  // namespace

void UserInfoGUI::OnDisable() {
    UIPlayerResourceInformation::OnDisable();
    tween::Kill(*this);
}

void UserInfoGUI::OnUpdateDisplayResources(ResourcesType type, int amount) {
    if (type == ResourcesType::Exp) UpdateData(amount);
}

UIUpdateKey UserInfoGUI::GetUIUpdateKey(ResourcesType type, int /*oldAmount*/, int newAmount) {
    if (type != ResourcesType::Exp) return {};
    return Bind(*this, [this, newAmount] { UpdateDataWithAnimation(newAmount); });
}

void UserInfoGUI::UpdateData(int exp) {
    // An animation that ended later would bring its older amount back.
    tween::Complete(*this);
    // The level and progress below are read from the shared info, so it has to be loaded first.
    Settle(exp);
    IntegerText::SetText(*levelText, Shared<RPGUserInfo>().GetLevel());
    SetSlider(Shared<RPGUserInfo>().GetLevelProgress());
}

void UserInfoGUI::UpdateDataWithAnimation(int exp) {
    tween::Complete(*this);
    // Calculator works on plain amounts, so the shared info stays at the old experience until the
    // sequence completes.
    const auto from = RPGUserInfo::Calculator(lastExpValue), to = RPGUserInfo::Calculator(exp);
    const auto run = [this](float start, float end) {
        return tween::Value(*this, start, end, durationSlider,
                            [this](float progress) { SetSlider(progress); });
    };
    IntegerText::SetText(*levelText, from.level);

    const Sequence sequence(*this);
    // Several levels gained at once still make one fill and one punch. With the default durations
    // the bar is full at 0.35 s and empty at 0.4 s, and the new level appears halfway through the
    // punch time, at 0.35 + 0.2 = 0.55 s.
    if (from.level < to.level)
        sequence.Append(run(from.Progress(), 1))
            .InsertCallback(durationSlider + kFullSeconds, [this] { SetSlider(0); })
            .Append(tween::PunchScale(levelText->Node(), kLevelPunch, durationLevelText, {.vibrato = 1}))
            .InsertCallback(durationSlider + durationLevelText / 2,
                            [this, to] {
                                IntegerText::SetText(*levelText, to.level);
                                levelUpCue.PlayAudioCue();
                            })
            .Append(run(0, to.Progress()));
    else
        sequence.Append(run(from.Progress(), to.Progress()));
    sequence.OnComplete([this, exp] { Settle(exp); });
}

void UserInfoGUI::SetSlider(float progress) {
    expSlider->SetAnchoredPosition({Lerp(expSliderRange.x, expSliderRange.y, progress), 0});
}

void UserInfoGUI::Settle(int exp) {
    Shared<RPGUserInfo>().Load(exp);
    lastExpValue = exp;
}

}  // namespace mm
