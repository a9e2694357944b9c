#pragma once

#include <string_view>

#include "balance/Career.h"

namespace mm {

// Prints the figures of what was played, and holds them against the game's targets.
class Report {
public:
    void FirstChapter(const Runs& runs);
    void LastChapterFresh(const Runs& runs);
    void Careers(const std::vector<Runs>& careers, const Habits& habits);

    bool AllTargetsHold() const { return allHold; }

private:
    void Judge(bool holds, std::string_view figure, std::string_view target);

    bool allHold = true;
};

}  // namespace mm
