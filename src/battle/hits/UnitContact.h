#pragma once

#include "battle/hits/IContactHandle.h"

namespace mm {

// What came of one hit.
struct ContactInfo {
    // Before the defence, and after it.
    float attackDamage = 0;
    float takeDamage = 0;
    // False for a unit that has revived. An attacker dies of reflected damage.
    bool defendingIsDeath = false;
    bool attackingIsDeath = false;
    bool isCritical = false;
};

namespace UnitContact {

inline constexpr std::string_view k_BlockText = "<color=#0f81fa>Block!";
inline constexpr std::string_view k_DodgeText = "<color=#FFF83A>Dodge!";

// One whole hit: a block, a dodge, an instant kill or damage. It does nothing to a defender that is dead.
ContactInfo Contact(IContactHandle& attacker, IContactHandle& defender);
// Deals the damage of a hit that has been set up, with all that follows from it.
void StartAttack(ContactInfo& info, IContactHandle& attacker, IContactHandle& defender);

}  // namespace UnitContact

namespace Attacking {

// Rolls the damage and the critical hit, and spends what is good for one hit only.
void SetUpAttack(ContactInfo& info, IContactHandle& attacker);

}  // namespace Attacking

namespace Defending {

// A defence as high as the damage halves it.
float DamageReceived(float damage, const IContactHandle& defender);

}  // namespace Defending

}  // namespace mm
