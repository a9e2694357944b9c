#include "model/economy/EconomicContent.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace mm {

int ExtensionNumber(std::string_view extensionData) {
    int number = 0;
    const char* last = extensionData.data() + extensionData.size();
    const auto [end, error] = std::from_chars(extensionData.data(), last, number);
    if (error != std::errc() || end != last)
        throw std::invalid_argument(fmt::format("the extension \"{}\" is no number", extensionData));
    return number;
}

}  // namespace mm
