/*
 * Fills a hero's cell and opens or shuts its frame. Load binds the cell to a hero and a page and
 * must come first; Refresh then reads the progress that the locks, the bar, the dot and the button
 * go by. Clicks are passed to the page through the handle. Whether the frame is open and whether
 * the hero is in use are not kept in fields of their own: they are read back from the active state
 * of activeView and equipView.
 */
#include "menu/heroes/HeroPageItem.h"

#include "engine/tween/Tween.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"

namespace mm {
namespace {

// The unfolded frame, which hangs from the top of the cell.
struct FramePlace {
    vec2 position, size;
};
// Measured from a centred pivot, both frames have their top at 26.91: -147.35 + 348.52 / 2 and
// -206.1941 + 466.2115 / 2. Change a height and the position must follow, or the top edge shifts.
constexpr FramePlace kBareFrame{{0, -147.35f}, {348.7f, 348.52f}};
constexpr FramePlace kFrameWithButton{{0, -206.1941f}, {348.7f, 466.2115f}};

}  // namespace

void HeroPageItem::Load(HeroInfo& hero, Ref<IHeroPageItemHandle> page) {
    heroInfo = hero;
    handle = page;
    nameText->SetText(hero.heroName);
    avatar->sprite = hero.avatar;
    pieceImage->sprite = hero.avatarPiece;
    SetIsUse(false);
}

void HeroPageItem::Refresh() {
    progress = HeroProgress::Of(*heroInfo);
    lockView->SetActive(progress.IsLocked());
    lockView2->SetActive(progress.IsLocked());
    pieceSlider->SetValue(progress.BarValue());
    pieceAmount->SetText(progress.BarText());
    // Sets the fold to what it already is, because the button's text and the dot depend on the
    // progress just read.
    SetUnfolded(IsUnfolded());
}

// The panel shows the hero even when this click folds the cell. Any cell told false ends up
// folded.
void HeroPageItem::Selected(bool isSelected) {
    if (isSelected) handle->LoadInfo(*heroInfo, false);
    SetUnfolded(isSelected && !IsUnfolded());
}

void HeroPageItem::OnClickActiveButton() {
    if (IsEquip()) return;
    if (!progress.IsLocked()) {
        handle->LoadInfo(*heroInfo, true);
        // Sized after the page's call, since ButtonText asks IsEquip: once the page has marked
        // this cell, the button goes and the frame shrinks.
        SetActiveSize();
    } else if (heroInfo->unlockType == HeroInfo::UnlockType::Daily) {
        GameCommand::Add<PopupDailyRewardElement>().Build();
    }
}

void HeroPageItem::OnEnable() {
    ExAnimatedLayoutChild::OnEnable();
    Node().SetLocalScale(1);
}

void HeroPageItem::SetUnfolded(bool isUnfolded) {
    // The size is set while the frame is still hidden, so that it does not appear with an old one.
    if (isUnfolded) SetActiveSize();
    activeView->Node().SetActive(isUnfolded);
    dotNotification->SetActive(!isUnfolded && progress.CanUpgrade());
}

void HeroPageItem::SetActiveSize() {
    const std::optional<std::string> text = ButtonText();
    const FramePlace& frame = text ? kFrameWithButton : kBareFrame;
    activeView->SetAnchoredPosition(frame.position).SetSizeDelta(frame.size);
    activeButton->SetActive(text.has_value());
    if (text) buttonActiveText->SetText(*text);
}

// No text means no button, and so the bare frame. A locked hero with enough pieces has none
// either; short of pieces, the unlock type decides.
std::optional<std::string> HeroPageItem::ButtonText() const {
    if (IsEquip()) return std::nullopt;
    if (!progress.IsLocked()) return "Use";
    if (progress.CanUpgrade()) return std::nullopt;
    switch (heroInfo->unlockType) {
        case HeroInfo::UnlockType::Gem: return "<sprite=10>" + heroInfo->valueUnlock;
        case HeroInfo::UnlockType::Daily: return heroInfo->valueUnlock;
        default: return std::nullopt;
    }
}

void HeroItemActiveAnimation::OnEnable() {
    Node().SetLocalScale({0.5f, 0.5f, 1});
    Sequence(*this)
        .Append(tween::Scale(Node(), 1, 0.15f))
        .Append(tween::ShakeScale(Node(), {0.045f, 0.1f, 0}, 0.125f, {.vibrato = 1, .randomness = 0}));
}

// Stops a pop cut short by hiding; the next one starts again from half size.
void HeroItemActiveAnimation::OnDisable() {
    tween::Kill(*this);
}

}  // namespace mm
