/*
 * Builds one sequence from the active entries, placing each at its scaled start time: 2 with a
 * TimeScale of 1.5 begins at 3. Entries that return no tween add nothing to it.
 */
#include "toolkit/motion/MotionContainer.h"

namespace mm {

Tween MotionContainer::Execute() {
    // Must come before the new sequence is tied to this container, or it would be killed as well.
    Stop();
    const Sequence sequence(*this);
    for (const auto& entry : Motion) {
        if (!entry->active) continue;
        const float start = entry->timeStart * TimeScale;
        if (entry->isCallback)
            sequence.InsertCallback(start,
                                    Bind(*entry, [&motion = *entry, this] { motion.Execute(TimeScale); }));
        else if (const auto tween = entry->Execute(TimeScale))
            sequence.Insert(start, *tween);
    }
    return sequence.SetRealTime(IgnoreTimeScale).SetLoops(Loop);
}

void MotionContainer::OnEnable() {
    if (AutoPlay) Execute();
}

}  // namespace mm
