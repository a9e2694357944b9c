/*
 * Turns messages into lines and passes them, one at a time under a mutex, to the installed sink or
 * else to standard error. Exceptions are logged as errors under their type's name and then shown
 * to the observer, which each thread sets for itself.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <boost/core/demangle.hpp>
#include <cstdio>
#include <mutex>

namespace mm {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;
thread_local std::function<void(const std::exception&)> exceptionObserver;

}  // namespace

void Log::SetSink(Sink sink) {
    std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void Log::Write(Level level, std::string_view message) {
    // The sink runs under this lock, so it must not log or call SetSink itself.
    std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, message);
    else
        fmt::print(stderr, "{}\n", Line(level, message));
}

std::string Log::Line(Level level, std::string_view message) {
    constexpr std::array kPrefixes{"info", "warning", "error"};
    std::string line = fmt::format("{}: {}", kPrefixes.at(static_cast<size_t>(level)), message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

void Log::Exception(const std::exception& exception) {
    Error("{}: {}", TypeName(typeid(exception)), exception.what());
    if (exceptionObserver) exceptionObserver(exception);
}

void Log::ObserveExceptions(std::function<void(const std::exception&)> observer) {
    exceptionObserver = std::move(observer);
}

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    // Scopes go wherever they stand, template arguments included: "mm::Ref<mm::Gui>" becomes
    // "Ref<Gui>".
    for (std::string_view scope : {"mm::", "(anonymous namespace)::"})
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope, at))
            name.erase(at, scope.size());
    return name;
}

}  // namespace mm
