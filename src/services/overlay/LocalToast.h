#pragma once

#include <string>

namespace mm {

class LocalAndroidBridge;

// A short message near the bottom of the screen that takes no touch and fades by itself. A new one replaces
// the one before.
void ShowLocalToast(const std::string& text);
// Installs it as `android.widget.Toast`.
void InstallLocalToast(LocalAndroidBridge& bridge);

}  // namespace mm
