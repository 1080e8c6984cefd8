/*
 * Carries a job's result and its log lines from its thread to the one that polls. Both travel
 * together in one Outcome through a promise, so the poller sees nothing until the work has ended.
 */
#include "platform/Worker.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/Log.h"

namespace platform {

Worker::Worker(Work work) {
    std::promise<Outcome> promise;
    // Must be taken before the promise moves into the thread.
    outcome_ = promise.get_future();
    thread_ = std::jthread(
        [work = std::move(work), promise = std::move(promise)](const std::stop_token& stop) mutable {
            // What the work holds may be large, so it is freed before anyone waits for the thread.
            Outcome outcome = run(std::exchange(work, nullptr), stop);
            promise.set_value(std::move(outcome));
        });
}

Worker::Outcome Worker::run(const Work& work, const std::stop_token& stop) {
    Outcome outcome;
    setLogSink([&outcome](LogKind, std::string_view line) { outcome.log.emplace_back(line); });
    try {
        outcome.succeeded = work(stop);
    } catch (const std::exception& error) {
        log("Background work failed: {}", error.what());
    }
    // The sink refers to the local outcome, so it is removed before that goes out of scope.
    setLogSink(nullptr);
    return outcome;
}

std::optional<bool> Worker::poll() {
    // get() leaves the future invalid, so later polls give nothing.
    if (!outcome_.valid() || outcome_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return std::nullopt;
    }
    const Outcome outcome = outcome_.get();
    for (const std::string& line : outcome.log) writeLog(LogKind::Line, line);
    return outcome.succeeded;
}

}  // namespace platform
