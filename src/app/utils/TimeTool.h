// Calendar days in the device's time zone. Times are whole seconds since the epoch.
#pragma once

#include <cstdint>

namespace app::TimeTool {

inline constexpr std::int64_t SEC_OF_DAY = std::int64_t{24} * 60 * 60;

// The wall clock.
std::int64_t now();

// Noon of that time's day: unlike midnight, it is never skipped by daylight saving.
std::int64_t tm_zero(std::int64_t time);
// The midnight that ends that time's day.
std::int64_t tm_next(std::int64_t time);
// The days between the two noons; above 0 exactly when `first` lies on a later day.
double tm_compare(std::int64_t first, std::int64_t second);

// The date as the number YYYYMMDD.
std::int64_t dateNumber(std::int64_t time);

}  // namespace app::TimeTool
