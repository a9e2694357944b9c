#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace mm {

// The game's log. Safe to write from any thread.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

// Where messages go from now on; without a sink they go to standard error.
void SetSink(Sink sink);
void Write(Level level, std::string_view message);
// The message as one line that starts with its level.
std::string Line(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
void Exception(const std::exception& exception);
// From now on the observer, if there is one, hears of each exception that the calling thread logs.
void ObserveExceptions(std::function<void(const std::exception&)> observer);

}  // namespace Log

// Runs a callback of the frame loop: an exception is logged and the game goes on.
template <class F>
void Guarded(F&& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

// A class's name as it is written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace mm
