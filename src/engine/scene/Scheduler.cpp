#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "platform/Errors.h"

namespace engine {

struct Scheduler::Timer {
    Handle handle;
    // Reset when the timer is cancelled.
    platform::Lifetime::Watch owner;
    double interval;
    std::function<void(double)> callback;
    // What a frame overshoots counts towards the next call, so a long run keeps its beat.
    double untilDue = interval;
    double sinceCall = 0;

    void advance(double seconds) {
        untilDue -= seconds;
        sinceCall += seconds;
        if (untilDue > kTimeTolerance) return;
        untilDue =
            interval > 0 ? interval + std::fmod(untilDue - kTimeTolerance, interval) + kTimeTolerance : 0;
        platform::guarded(callback, std::exchange(sinceCall, 0));
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Handle Scheduler::schedule(const platform::Lifetime& owner, double interval,
                                      std::function<void(double)> callback) {
    timers_.push_back(
        std::make_unique<Timer>(Timer{++lastHandle_, owner.watch(), interval, std::move(callback)}));
    return lastHandle_;
}

void Scheduler::unschedule(Handle handle) {
    for (const auto& timer : timers_) {
        if (timer->handle == handle) timer->owner = {};
    }
}

void Scheduler::advance(double seconds) {
    const double scaled = seconds * timeScale_;
    const std::size_t countAtStart = timers_.size();
    for (std::size_t index = 0; index < countAtStart; ++index) {
        if (timers_[index]->owner.alive()) timers_[index]->advance(scaled);
    }

    // What a callback holds may use the scheduler as it is freed, so that waits until the list is whole
    // again.
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : timers_) {
        if (!timer->owner.alive()) ended.push_back(std::move(timer));
    }
    if (!ended.empty()) std::erase(timers_, nullptr);
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                  [](const auto& timer) { return timer->owner.alive(); }));
}

}  // namespace engine
