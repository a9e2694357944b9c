#pragma once

#include <string_view>

#include "engine/core/Log.h"

// The screen flow's lines in the log.
namespace mm::ErrorHandle {

inline void LogError(std::string_view content) {
    Log::Error("Routemark: {0}", content);
}
inline void LogWarning(std::string_view content) {
    Log::Warning("Routemark: {0}", content);
}
inline void LogException(const std::exception& exception, std::string_view content) {
    Log::Error("{}", content);
    Log::Exception(exception);
}

}  // namespace mm::ErrorHandle
