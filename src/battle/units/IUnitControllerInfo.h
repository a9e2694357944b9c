#pragma once

#include "battle/hits/IContactHandle.h"
#include "engine/scene/SceneObject.h"

namespace mm {

inline constexpr int kHeroTeam = 0;
inline constexpr int kEnemyTeam = 1;

// What a body, its weapon and its attack module need of their unit.
class IUnitControllerInfo {
public:
    virtual int TeamIndex() const = 0;
    int OpposingTeam() const { return TeamIndex() == kHeroTeam ? kEnemyTeam : kHeroTeam; }
    // Its slot in the arena.
    virtual int TeamPositionIndex() const = 0;
    virtual Ref<IContactHandle> GetHandle() = 0;

    // Where the rules have it stand, in the arena. Its body may be elsewhere, on its way there.
    virtual vec3 GetCPosition() const = 0;
    // Takes the body along, or leaves it where it is.
    virtual void SetLocalPosition(vec3 position, bool resetGPosition) = 0;
    // From the arena's space into the one in which its body is placed.
    virtual vec3 ConvertLocalPointToGraphicPoint(vec3 point) const = 0;

    // Counts an attack.
    virtual void OnAttack() = 0;
    virtual void SetStun(int turns) = 0;
    // Its death has played out.
    virtual void OnDie() = 0;

protected:
    ~IUnitControllerInfo() = default;
};

}  // namespace mm
