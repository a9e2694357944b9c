#pragma once

#include <nlohmann/json.hpp>

namespace mm {

// A JSON document to build or take apart by hand. It keeps the order of members and writes floats as
// briefly as they read back: 0.1, 20.0. Slow to compile: include it from source files only.
using JsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

}  // namespace mm
