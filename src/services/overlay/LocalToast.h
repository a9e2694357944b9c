#pragma once

namespace mm {

class LocalAndroidBridge;

// Installs `android.widget.Toast`: a short message near the bottom of the screen that takes no touch and
// fades by itself. A new one replaces the one before.
void InstallLocalToast(LocalAndroidBridge& bridge);

}  // namespace mm
