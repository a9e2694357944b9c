#pragma once

#include "engine/prefs/Preferences.h"

// Whether the very first battle is still to come. Until then a launch leads into it, not into the menu.
namespace mm::FirstOpen {

inline constexpr const char* kKey = "IsFirstOpen";

inline bool IsFirstOpen() {
    return Prefs().GetInt(kKey, 1) == 1;
}
inline void Clear() {
    Prefs().SetInt(kKey, 0);
}

}  // namespace mm::FirstOpen
