/*
 * Gives the time as seconds since the epoch out of one count of nanoseconds: the stored one if the
 * clock was made with a start, otherwise the system's, read anew at each call. Advancing adds to
 * the stored count only.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>

namespace platform {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// Rounds up: sixty sixtieths must make a whole second, not a hair less.
std::int64_t toNanos(double seconds) {
    double whole = 0;
    const double fraction = std::modf(seconds, &whole);
    // A sixtieth becomes 16,666,667 nanoseconds, so sixty of them make 1,000,000,020 and not
    // 999,999,960.
    return static_cast<std::int64_t>(whole) * kNanosPerSecond +
           static_cast<std::int64_t>(std::ceil(fraction * kNanosPerSecond));
}

std::int64_t systemNanos() {
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(double start) : standing_(toNanos(start)) {}

double Clock::now() const {
    const std::int64_t nanos = standing_ ? *standing_ : systemNanos();
    const std::int64_t whole = nanos / kNanosPerSecond;
    return static_cast<double>(whole) + static_cast<double>(nanos % kNanosPerSecond) / kNanosPerSecond;
}

std::int64_t Clock::seconds() const {
    return static_cast<std::int64_t>(std::floor(now()));
}

void Clock::advance(double seconds) {
    if (standing_) *standing_ += toNanos(seconds);
}

}  // namespace platform
