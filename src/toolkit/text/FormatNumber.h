#pragma once

#include <string>
#include <string_view>

namespace mm {

// Puts a number into an authored text. "{0}" is its general form (10, 12.5), "{0:0}" the nearest whole
// number and "{0:0%}" a fraction as whole percent (0.25 gives 25%). Other braces stay as they are.
std::string FormatNumber(std::string_view format, float number);

}  // namespace mm
