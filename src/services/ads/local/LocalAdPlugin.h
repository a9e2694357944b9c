#pragma once

namespace mm {

class LocalAndroidBridge;

// Installs the class of services/ads/AdPlugin.h, serving placeholders. Its banner stands at the bottom,
// whatever position is asked for.
void InstallLocalAdPlugin(LocalAndroidBridge& bridge);

}  // namespace mm
