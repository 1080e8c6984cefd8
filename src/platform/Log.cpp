#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

LogSink& currentSink() {
    // Each thread has its own, so that no sink is ever called from two.
    thread_local LogSink sink;
    return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void writeLog(LogKind kind, std::string_view line) {
    if (currentSink()) return currentSink()(kind, line);
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    const std::string text = fmt::format("{}{}\n", kind == LogKind::Fault ? "fault: " : "", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace platform
