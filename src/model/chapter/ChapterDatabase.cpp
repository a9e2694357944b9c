/*
 * Compares the saved chapter index with the number of themes. The index may reach that number, so
 * CurrentIndex caps it: with 10 themes, a saved 10 gives 9 and IsMax is true.
 */
#include "model/chapter/ChapterDatabase.h"

#include "engine/core/Shared.h"
#include "model/save/UserData.h"

namespace mm {

int ChapterDatabase::CurrentIndex() const {
    return std::min(Shared<PlayerData>().GetRPG().ChapterIndex, TotalThemes() - 1);
}

bool ChapterDatabase::IsMax() const {
    return Shared<PlayerData>().GetRPG().ChapterIndex >= TotalThemes();
}

}  // namespace mm
