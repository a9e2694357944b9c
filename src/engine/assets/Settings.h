#pragma once

#include "engine/core/Json.h"

namespace mm {

// content/settings.json with the data folder's settings.json over it. Each feature reads a section of its
// own: `Settings()["links"].As<Links>()`.
const Json& Settings();

}  // namespace mm
