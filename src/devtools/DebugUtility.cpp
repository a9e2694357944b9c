/*
 * Reads the developer flag from the preferences once, at the first question; only a stored 1 turns
 * it on.
 */
#include "devtools/DebugUtility.h"

#include "engine/core/Shared.h"
#include "engine/prefs/Preferences.h"

namespace mm {
namespace {

struct DeveloperMode {
    bool isOn = Prefs().GetInt(DebugUtility::kDeveloperKey) == 1;
};

}  // namespace

bool DebugUtility::IsDeveloper() {
    return Shared<DeveloperMode>().isOn;
}

}  // namespace mm
