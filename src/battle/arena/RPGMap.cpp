#include "battle/arena/RPGMap.h"

namespace mm {

vec3 RPGMap::SlotPosition(int teamIndex, int slotIndex) const {
    vec3 slot = (teamIndex == 0 ? localPlayerSlot : localEnemiesSlot).at(static_cast<size_t>(slotIndex));
    const float shift = (currentRatio - defaultRatio) * offsetRatio;
    slot.x += slot.x < 0 ? shift : -shift;
    return slot;
}

}  // namespace mm
