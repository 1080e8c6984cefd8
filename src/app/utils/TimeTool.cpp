/*
 * Works out days through the device's local date and back, so day arithmetic follows the calendar
 * instead of adding fixed lengths of 24 hours.
 */
#include "app/utils/TimeTool.h"

#include <ctime>

#include "platform/System.h"

namespace app::TimeTool {
namespace {

std::tm localDate(std::time_t time) {
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

std::int64_t onDay(std::int64_t time, int daysLater, int hour) {
    std::tm date = localDate(time);
    // mktime carries a day past the month's end: 31 January plus 1 becomes 1 February.
    date.tm_mday += daysLater;
    date.tm_hour = hour;
    date.tm_min = 0;
    date.tm_sec = 0;
    // Daylight saving may differ at that hour; mktime works it out.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

}  // namespace

std::int64_t now() {
    return platform::System::get().clock().seconds();
}

std::int64_t tm_zero(std::int64_t time) {
    return onDay(time, 0, 12);
}

std::int64_t tm_next(std::int64_t time) {
    return onDay(time, 1, 0);
}

double tm_compare(std::int64_t first, std::int64_t second) {
    // Noons across a daylight saving change are 23 or 25 hours apart, so the quotient need not be
    // whole.
    return static_cast<double>(tm_zero(first) - tm_zero(second)) / SEC_OF_DAY;
}

std::int64_t dateNumber(std::int64_t time) {
    const std::tm date = localDate(time);
    return (std::int64_t{date.tm_year + 1900} * 100 + date.tm_mon + 1) * 100 + date.tm_mday;
}

}  // namespace app::TimeTool
