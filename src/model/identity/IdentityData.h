#pragma once

#include "engine/assets/AssetStore.h"

namespace mm {

// An authored asset that the save knows by its id. Its key in the asset store is the id as decimal text.
class IdentityData : public Asset {
public:
    int id = 0;
};

}  // namespace mm
