/*
 * Turns the extension text of an item into a number, and throws where ParseNumber finds none.
 */
#include "model/economy/EconomicContent.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/ParseNumber.h"

namespace mm {

int ExtensionNumber(std::string_view extensionData) {
    if (const auto number = ParseNumber<int>(extensionData)) return *number;
    throw std::invalid_argument(fmt::format("the extension \"{}\" is no number", extensionData));
}

}  // namespace mm
