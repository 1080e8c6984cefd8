// The wall clock. Nothing else reads the time of day, so a test that owns the clock owns the calendar.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Clock {
public:
    // Follows the system's time.
    Clock() = default;
    // Stands at the given seconds since the epoch and moves only by `advance`.
    explicit Clock(double start);

    // Seconds since the epoch, with their fraction.
    double now() const;
    std::int64_t seconds() const;

    // Moves a standing clock; the system's time moves by itself.
    void advance(double seconds);

private:
    // Kept in whole nanoseconds, so that a million frames add up without drift.
    std::optional<std::int64_t> standing_;
};

}  // namespace platform
