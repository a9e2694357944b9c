/*
 * Flies a socket's picture between the socket and the grid cell it holds. Hold and SetData come
 * before GetTweenIn, and a cell must still be held for GetTweenOut; Release then empties the
 * socket. The picture rests at local zero.
 */
#include "menu/merge/MergeGearMachineSlot.h"

namespace mm {

void MergeGearMachineSlot::SetData(const GearInfo& info, Color glow) {
    graphic->Load(info);
    glowFilter->color = glow;
    graphic->Node().SetActive(true);
}

Tween MergeGearMachineSlot::GetTweenIn() {
    SetGlow(false);
    // Starts over the cell in world space; the tween to local zero then ends in the socket.
    graphic->Node().SetPosition(slot->Node().Position()).SetLocalScale(1);
    return tween::LocalMove(graphic->Node(), vec3(0), kFlightSeconds);
}

Tween MergeGearMachineSlot::GetTweenOut() {
    SetGlow(false);
    // Must come before the cell's position is read as the target of the flight.
    slot->ForcePosition();
    return tween::Move(graphic->Node(), slot->Node().Position(), kFlightSeconds);
}

void MergeGearMachineSlot::Release(bool showCell) {
    // An empty socket has no cell to show or hide, but its picture is reset all the same.
    if (const auto cell = std::exchange(slot, nullptr)) cell->Node().SetActive(showCell);
    tween::Kill(graphic->Node());
    graphic->Node().SetLocalPosition(vec3(0)).SetActive(false);
    Rect().SetAnchoredPosition(originalPosition);
}

}  // namespace mm
