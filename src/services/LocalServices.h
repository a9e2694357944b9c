#pragma once

namespace mm {

// Puts the local provider of every service in place, except where one has been provided already.
// Throws a ContentError for a bad setting.
void ProvideLocalServices();

}  // namespace mm
