/*
 * Works out how fast time runs for a group by multiplying the scales along its chain of parents.
 * TimeKeeper holds the list of groups, and a group's number is its position there plus one, so
 * parent links are resolved through that list. TimeControlBehavior finds or creates the controller
 * on its own object.
 */
#include "toolkit/time/TimeKeeper.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace mm {

float TimeController::deltaTime() const {
    return Time::Delta();
}

float TimeController::getDeltaTime() const {
    // With no keeper, parents cannot be looked up, and the frame time is returned without even
    // this group's own scale.
    const TimeKeeper* keeper = TimeKeeper::InstanceRaw();
    if (!keeper) return Time::Delta();
    float seconds = Time::Delta();
    size_t depth = 0;
    for (const TimeController* group = this; group; group = keeper->getTimeController(group->parent)) {
        // This group may be missing from the list, so one visit more than the list's size is
        // allowed. With 2 groups listed, the fourth visit proves a loop, which would otherwise
        // never end.
        if (depth++ > keeper->timerGroup.size()) throw std::logic_error("a time group is its own ancestor");
        // A scale of 0.5 under a parent at 0.5 turns a frame of 0.02 seconds into 0.005.
        seconds *= group->TimScale;
    }
    return seconds;
}

int TimeController::customParent(int value) {
    return std::clamp(value, 0, static_cast<int>(TimeKeeper::Instance().timerGroup.size()));
}

void TimeKeeper::addTimerGroup(TimeController& group) {
    if (std::ranges::find(timerGroup, Ref(group)) == timerGroup.end()) timerGroup.emplace_back(group);
}

int TimeKeeper::getTimeLineIndex(std::string_view name) const {
    const Ref<TimeController> group = getTimer(name);
    return 1 + (group ? static_cast<int>(std::ranges::find(timerGroup, group) - timerGroup.begin()) : 0);
}

std::vector<std::string> TimeKeeper::getAllTimerName() const {
    // A name's place equals its group's number, which is why the root comes first and an empty
    // reference still takes up an entry.
    std::vector<std::string> names{"Root"};
    for (const Ref<TimeController>& group : timerGroup)
        names.push_back(group ? group->nameGroup : "");
    return names;
}

TimeController* TimeKeeper::getTimeController(int index) const {
    return index > 0 && index <= std::ssize(timerGroup) ? timerGroup[static_cast<size_t>(index - 1)].Get()
                                                        : nullptr;
}

TimeController* TimeKeeper::getTimer(std::string_view name) const {
    for (const Ref<TimeController>& group : timerGroup)
        if (group && group->nameGroup == name) return group.Get();
    return nullptr;
}

TimeController& TimeControlBehavior::time() {
    // The parent is set only on a controller that is created here; an existing one keeps its own.
    if (!Node().Find<TimeController>()) timeRaw().parent = TimeKeeper::Instance().getTimeLineIndex("Global");
    return timeRaw();
}

TimeController& TimeControlBehavior::timeRaw() {
    auto* existing = Node().Find<TimeController>();
    return existing ? *existing : Node().Add<TimeController>();
}

}  // namespace mm
