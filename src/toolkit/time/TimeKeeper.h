#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/singleton/Singleton.h"

// Named groups whose time runs at a scale of its own. A group is known by its number in the keeper's list,
// counted from 1; 0 is the root, the engine's game time.
namespace mm {

class TimeController final : public Component {
public:
    std::string nameGroup;
    int parent = 0;
    float TimScale = 1;

    // The frame's game time, without and with the scales of this group and those above it.
    float deltaTime() const;
    float getDeltaTime() const;
    // The nearest choice of a parent that exists.
    static int customParent(int value);
};

class TimeKeeper final : public PersistentSingleton<TimeKeeper> {
public:
    std::vector<Ref<TimeController>> timerGroup;

    void addTimerGroup(TimeController& group);
    void removeTimerGroup(TimeController& group) { std::erase(timerGroup, Ref(group)); }

    // The first group's number for a name that none has.
    int getTimeLineIndex(std::string_view name) const;
    // By number.
    std::vector<std::string> getAllTimerName() const;
    // Null for the root and for what does not exist.
    TimeController* getTimeController(int index) const;
    TimeController* getTimer(std::string_view name) const;
};

enum class DependTime { Global, Group };

// The base of a component that runs on a group's time.
class TimeControlBehavior : public Component {
public:
    // The controller on the same object. One is added if there is none: by `time` into the group "Global", by
    // `timeRaw` into the root.
    TimeController& time();
    TimeController& timeRaw();
};

}  // namespace mm
