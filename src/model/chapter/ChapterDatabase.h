#pragma once

#include "model/chapter/ChapterData.h"

namespace mm {

// The row of chapters, and how far along it the player is. The launch's one is Shared<ChapterDatabase>().
struct ChapterDatabase {
    // One for each chapter, in order.
    std::vector<Ref<ChapterTheme>> chapterThemes;

    int TotalThemes() const { return static_cast<int>(chapterThemes.size()); }
    ChapterTheme& Theme(int index) const { return *chapterThemes.at(static_cast<size_t>(index)); }

    // The furthest chapter that can be played.
    int CurrentIndex() const;
    // Every chapter has been cleared.
    bool IsMax() const;
};

}  // namespace mm
