// Collects what is logged while it exists.
#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

class LogCapture {
public:
    LogCapture() = default;
    ~LogCapture() { platform::setLogSink(before_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> faults;

private:
    // Declared after both lists, so that they exist before the first line can arrive. The sink
    // holds `this`, so a copied object would leave it pointing at the wrong one.
    platform::LogSink before_ = platform::setLogSink([this](platform::LogKind kind, std::string_view line) {
        (kind == platform::LogKind::Fault ? faults : lines).emplace_back(line);
    });
};
