/*
 * Drives a merge from the first pick to the finished piece. SelectGear sends a tapped copy to the
 * first free socket, and picked, set by the first copy, decides which others may follow. With all
 * sockets full the fuse button appears; OnClickFuse has the view carry out the merge at once, then
 * plays the clip, whose end starts CollectAnimation. Cancelling takes ReleaseMergeMaterial
 * instead. Both ways pass through BecomeIdle, which clears picked and brings the filter back.
 */
#include "menu/merge/MergeGearMachine.h"

#include "menu/merge/MergeGearView.h"

namespace mm {
namespace {

constexpr float kFlightSeconds = MergeGearMachineSlot::kFlightSeconds;
constexpr float kArrowLowY = -22;
constexpr float kGlowGrowthPerRarity = 0.15f;

}  // namespace

bool MergeGearMachine::SelectGear(MergeGearItemSlot& cell) {
    // Sockets are emptied all together, so the filled ones stand at the front and index + 1 is
    // their number.
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot->IsHasGear(); });
    if (free == slots.end() || (picked && picked != cell.Info())) return false;
    PickUpGear(static_cast<int>(free - slots.begin()), cell).Detach();
    return true;
}

void MergeGearMachine::OnClickFuse() {
    // The result shares the cell of the first copy, which is the one that survives, and later
    // flies back to it.
    mergeSlot->Hold(slots[0]->Slot());
    view->MergeGear(slots[0]->Slot(), slots[1]->Slot(), slots[2]->Slot());
    // picked still names the rarity that went in, whereas the kept cell has already been raised by
    // the view.
    PlayAnimation(picked.value().rarity);
    fuseButton->SetActive(false);
    cancelButton->SetActive(false);
}

void MergeGearMachine::OnClickCloseMergeGear() {
    if (picked) ReleaseMergeMaterial().Detach();
}

Task<> MergeGearMachine::PickUpGear(int index, Ref<MergeGearItemSlot> cell) {
    // Lives in the coroutine's frame, so input stays blocked across the wait until the flight is
    // over.
    const InputBlocker blocker;
    const GearInfo info = cell->Info();
    // The exchange returns the earlier pick, which is empty for the first copy only. Later copies
    // equal it, so storing them changes nothing.
    const bool isFirst = !std::exchange(picked, info);
    if (isFirst) view->ShowShield(info);
    toolbar->SetActive(false);

    MergeGearMachineSlot& slot = *slots.at(static_cast<size_t>(index));
    // Comes before GetTweenIn, which starts the flight at the held cell's position.
    slot.Hold(*cell);
    slot.SetData(info, theme::RarityColor(info.rarity));
    co_await slot.GetTweenIn();
    SetUpGraphic(index + 1);
    slot.SetGlow(true);
    if (!isFirst) co_return;

    const GearInfo result = Merged(info);
    mergeSlot->SetData(result, theme::RarityColor(result.rarity));
    mergeSlot->SetGlow(true);
    OpenArrow();
}

// Two filled sockets show the first plus and the cancel button; three add the second plus and the
// fuse button. Zero hides them all.
void MergeGearMachine::SetUpGraphic(int filled) {
    plus1Graphic->SetActive(filled > 1);
    plus2Graphic->SetActive(filled > 2);
    cancelButton->SetActive(filled > 0);
    const bool isReady = filled == PlayerGear::kCopiesPerMerge;
    fuseButton->SetActive(isReady);
    if (isReady) tween::Scale(fuseButton->SetLocalScale(0), 1, 0.2f).SetEase(Ease::OutBack);
}

void MergeGearMachine::OpenArrow() {
    arrowGraphic->SetLocalPosition({0, kArrowLowY, 0}).SetActive(true);
    tween::LocalMoveY(*arrowGraphic, 0, 0.65f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    tween::Scale(mergeSlot->graphic->Node().SetLocalScale(0), 1, 0.3f).SetEase(Ease::OutBack);
}

void MergeGearMachine::HideMergeContent() {
    // The arrow's tween loops forever, so it has to be killed here.
    tween::Kill(*arrowGraphic);
    arrowGraphic->SetActive(false);
    mergeSlot->Release(true);
}

void MergeGearMachine::PlayAnimation(GearRarity rarity) {
    const int frame = static_cast<int>(rarity);
    // Kept in a member because the block must outlast this call: CollectAnimation lifts it after
    // the clip and the flight back.
    fusing.emplace();
    colorFrames->SetFrame(frame);
    colorNextFrames->SetFrame(frame + 1);
    // Rarity 2 gives a scale of 1 + 0.15 * 2 = 1.3.
    glowParticleSize->SetLocalScale(1 + kGlowGrowthPerRarity * static_cast<float>(frame));
    mergeAnimation->Play("Fuse");
}

Task<> MergeGearMachine::CollectAnimation() {
    BecomeIdle();
    MergeGearItemSlot& kept = mergeSlot->Slot();
    kept.ActiveNotShowGraphic();
    SceneObject& result = mergeSlot->graphic->Node();
    // Shrinks the result to the width of its cell during the flight: from 300 to 150 wide means a
    // scale of 0.5. OpenArrow sets the scale anew for the next merge.
    tween::Scale(result, kept.Rect().Size().x / result.Rect().Size().x, kFlightSeconds);
    co_await mergeSlot->GetTweenOut();

    fusing.reset();
    mergeAnimation->Rewind();
    // The first socket and mergeSlot hold the same cell. The sockets let go first and leave it
    // hidden, then HideMergeContent shows it; the other way round it would stay unseen.
    for (const auto& slot : slots)
        slot->Release(false);
    HideMergeContent();
}

Task<> MergeGearMachine::ReleaseMergeMaterial() {
    const InputBlocker blocker;
    // Clears picked but leaves the cells in their sockets, which the loops below still need.
    BecomeIdle();
    HideMergeContent();
    // All rejoin the grid before any asks for its place there.
    for (const auto& slot : slots)
        if (slot->IsHasGear()) slot->Slot().ActiveNotShowGraphic();
    for (const auto& slot : slots)
        if (slot->IsHasGear()) slot->GetTweenOut();
    // The flights are not awaited one by one. They start together and last equally long, so a
    // single wait covers them.
    co_await Seconds(kFlightSeconds);
    for (const auto& slot : slots)
        slot->Release(true);
}

void MergeGearMachine::BecomeIdle() {
    picked.reset();
    toolbar->SetActive(true);
    view->HideShield();
    SetUpGraphic(0);
}

}  // namespace mm
