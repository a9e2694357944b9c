/*
 * Chooses the next clip after each advance of the clip player. The set's transitions are tried in
 * order and the first open one wins, so at most one is taken per advance. Triggers are used up by
 * the transition that names them, while switches stay until changed, even across a disable.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipSet.h"

namespace mm {

void Animator::OnEnable() {
    triggers.clear();
    if (!Clips().start.empty()) Play(Clips().start);
    // Comes second, so a `playOnEnable` clip replaces `start`.
    ClipPlayer::OnEnable();
}

bool Animator::Has(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void Animator::Set(Names& names, std::string_view name, bool value) {
    if (!value)
        std::erase(names, name);
    else if (!Has(names, name))
        names.emplace_back(name);
}

void Animator::OnAdvanced(bool reachedEnd) {
    for (const Transition& transition : Clips().transitions) {
        if (!IsOpen(transition, reachedEnd)) continue;
        ResetTrigger(transition.trigger);
        CrossFade(transition.to, transition.fade, transition.offset);
        return;
    }
}

bool Animator::IsOpen(const Transition& transition, bool reachedEnd) const {
    // Without `from`, a transition leaves any clip but its own target, which would otherwise
    // restart at each advance. One with `from` may lead back to the same clip.
    return (transition.from.empty() ? transition.to != CurrentClip() : transition.from == CurrentClip()) &&
           CurrentTime() >= transition.at && (reachedEnd || !transition.atEnd) &&
           (transition.trigger.empty() || Has(triggers, transition.trigger)) &&
           (transition.when.empty() || GetBool(transition.when)) && !GetBool(transition.unless);
}

}  // namespace mm
