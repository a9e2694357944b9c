/*
 * Builds the inventory page under root and returns it as its base type.
 */
#pragma once

#include "menu/frame/BasePage.h"

namespace mm {

BasePage& BuildInventoryPage(SceneObject& root);

}  // namespace mm
