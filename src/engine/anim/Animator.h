#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"

namespace mm {

struct Transition;

// The animation state machine: a clip player whose states are its clips. Whenever it is enabled it forgets
// its triggers and plays the set's `start`; from there it follows the set's transitions and what it is told.
class Animator : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(triggers, name, true); }
    void ResetTrigger(std::string_view name) { Set(triggers, name, false); }
    void SetBool(std::string_view name, bool value) { Set(switches, name, value); }
    bool GetBool(std::string_view name) const { return Has(switches, name); }

protected:
    void OnEnable() override;

private:
    using Names = std::vector<std::string>;

    static bool Has(const Names& names, std::string_view name);
    static void Set(Names& names, std::string_view name, bool value);
    void OnAdvanced(bool reachedEnd) override;
    bool IsOpen(const Transition& transition, bool reachedEnd) const;

    Names triggers;
    Names switches;
};

}  // namespace mm
