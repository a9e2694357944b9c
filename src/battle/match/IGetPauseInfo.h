#pragma once

#include "model/chapter/RPGEndGameInfo.h"

namespace mm {

// What the pause popup needs of the battle.
class IGetPauseInfo {
public:
    // The chapter's record, were it to end now.
    virtual RPGEndGameInfo GetInfo() const = 0;

protected:
    ~IGetPauseInfo() = default;
};

}  // namespace mm
