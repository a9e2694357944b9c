#pragma once

#include "model/save/UserData.h"

namespace mm {

// Makes records that were read from a document playable with the loaded content. Each impossible value is
// changed as little as will do, and gets a line in `repairs`.
void RepairSave(PlayerRecord& player, InfoRecord& info, std::vector<std::string>& repairs);

}  // namespace mm
