// The game's log, which stays on in release builds, and its faults: the lines that mean something is broken.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace platform {

enum class LogKind { Line, Fault };
using LogSink = std::function<void(LogKind, std::string_view)>;

// Lines go to standard error unless a sink takes them. Returns the sink that was there before.
LogSink setLogSink(LogSink sink);
void writeLog(LogKind kind, std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogKind::Line, fmt::format(format, std::forward<Args>(args)...));
}

// For a missing or malformed asset and for an uncaught error: the game goes on, but the driver reports it and
// a test fails.
template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogKind::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
