// The global scheduler: timers on the engine's clock that belong to no node. Each has an owner, and is
// dropped when the owner's lifetime ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Lifetime.h"

namespace engine {

class Scheduler {
public:
    // Never 0, and never used twice.
    using Handle = std::uint64_t;

    Scheduler();
    ~Scheduler();

    // Calls back every `interval` seconds (0: every frame), at most once a frame, with the time since its
    // last call. A timer added while the timers run starts counting with the next frame.
    Handle schedule(const platform::Lifetime& owner, double interval, std::function<void(double)> callback);
    // Takes effect at once, also while the timers run.
    void unschedule(Handle handle);

    // Scales the time of timers, actions and animations alike.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    void advance(double seconds);
    std::size_t timerCount() const;

private:
    struct Timer;
    std::vector<std::unique_ptr<Timer>> timers_;
    Handle lastHandle_ = 0;
    double timeScale_ = 1;
};

}  // namespace engine
