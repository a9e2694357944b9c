#pragma once

#include <string>

// What the machine says of itself.
namespace mm::DeviceFacts {

int SystemMemoryMegabytes();
std::string ProcessorType();

}  // namespace mm::DeviceFacts
