#pragma once

namespace mm {

// Puts the local providers of analytics, remote values, the Android bridge and HTTP in place, except where
// one has been provided already. Throws a ContentError for a bad setting.
void ProvideLocalServices();

}  // namespace mm
