/*
 * Turns countdowns and points in time into text. A countdown first becomes a number of seconds
 * left, held at 0 or above, which is then split into days and a clock. A point in time is first
 * broken into calendar fields, in local time or in UTC, and then formatted. Nothing is stored
 * between calls; the current time is asked for whenever it is needed.
 */
#include "app/utils/time_util.h"

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>

#include "app/manager/SchedulerManager.h"
#include "app/utils/TimeTool.h"
#include "app/utils/UiHelpers.h"

namespace app::time_util {
namespace {

using TimeTool::SEC_OF_DAY;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;

// With an end time, the seconds are added to it before now is taken off: 30 seconds and an end 10
// seconds ahead give 40. Without one, the seconds are already what is left. A countdown that has
// run out stays at 0.
std::int64_t secondsLeft(std::int64_t seconds, EndTime endTime) {
    return std::max<std::int64_t>(0, endTime ? seconds + *endTime - getUnixTime() : seconds);
}

std::string counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

std::tm local(std::int64_t time) {
    return fmt::localtime(static_cast<std::time_t>(time));
}

std::tm utc(std::int64_t time) {
    return fmt::gmtime(static_cast<std::time_t>(time));
}

// tm_year counts from 1900 and tm_mon from 0, hence the two additions.
std::string yearFirst(const std::tm& date) {
    return fmt::format("{}/{}/{}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

}  // namespace

std::int64_t getTime() {
    return SchedulerManager::getTime();
}

std::int64_t getUnixTime() {
    return TimeTool::now();
}

std::string getTimeString(std::int64_t seconds, EndTime endTime) {
    const DaysAndClock left = getTimeString2(seconds, endTime);
    // Whole days are rounded down: one second short of three days reads "2 days".
    return left.days > 0 ? counted(left.days, "day") : left.text;
}

DaysAndClock getTimeString2(std::int64_t seconds, EndTime endTime) {
    const std::int64_t left = secondsLeft(seconds, endTime);
    // Exactly one day stays on the clock with 0 days. One second more gives 1 day and a clock of
    // one second.
    if (left <= SEC_OF_DAY) return {FormatCd(left), 0};
    return {FormatCd(left % SEC_OF_DAY), left / SEC_OF_DAY};
}

std::string getTimeString3(std::int64_t seconds, EndTime endTime) {
    return FormatCd(secondsLeft(seconds, endTime));
}

std::string getShortTimeString(std::int64_t seconds, EndTime endTime) {
    const std::int64_t left = secondsLeft(seconds, endTime);
    // What is left is already counted from now, so it goes on without the end time, which would
    // otherwise be added a second time.
    return left < kHour ? fmt::format("{:02}:{:02}", left / kMinute, left % kMinute) : getTimeString(left);
}

TimeParams getTimeParams(std::int64_t seconds) {
    // The hours are not cut at a day. 3725 seconds give 5 seconds, 2 minutes and 1 hour.
    return {seconds % kMinute, seconds % kHour / kMinute, seconds / kHour};
}

std::string getTimeGoStr(std::int64_t time, std::int64_t serverNow) {
    const std::int64_t passed = serverNow - time;
    // A time later than serverNow makes this negative and so lands here too.
    if (passed < kMinute) return "A moment ago";
    if (passed < kHour) return counted(passed / kMinute, "minute") + " ago";
    if (passed < SEC_OF_DAY) return counted(passed / kHour, "hour") + " ago";
    const std::tm date = utc(time);
    return fmt::format("{}-{} {}:{}", date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min);
}

std::string getGmtString(std::int64_t time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", utc(time));
}

double getTimeZone() {
    // tm_gmtoff is in seconds and holds for this moment, daylight saving included. The division is
    // done in double to keep half hours: 19800 gives 5.5.
    return static_cast<double>(local(getUnixTime()).tm_gmtoff) / kHour;
}

std::string getTimeDateAndTimeString(std::int64_t time) {
    return fmt::format("{:%m-%d %H:%M}", local(time));
}

std::string getDateString(std::int64_t time) {
    const std::tm date = local(time);
    return fmt::format("{}/{}/{}", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
}

std::string getSystemTime() {
    return fmt::format("{:%H:%M:%S}", local(getUnixTime()));
}

std::string getSecondString(std::int64_t time) {
    return yearFirst(local(time)) + " " + getTimeString4(time);
}

std::string getTimeString4(std::int64_t time) {
    const std::tm date = local(time);
    return fmt::format("{}:{}:{}", date.tm_hour, date.tm_min, date.tm_sec);
}

std::string getSecondDateTime(std::int64_t time) {
    // Here `time` is the end time and half a day the seconds added to it. Once that moment has
    // passed, the days are 0 and the clock is that of 0 seconds.
    const DaysAndClock left = getTimeString2(SEC_OF_DAY / 2, time);
    // Counted from noon, so that daylight saving cannot tip it into another day.
    return yearFirst(local(TimeTool::tm_zero(time) + left.days * SEC_OF_DAY)) + " " + left.text;
}

bool isExpiresLarge(std::int64_t expiryMs) {
    // Now is raised to milliseconds instead of cutting the expiry down to seconds, so even one
    // millisecond beyond the day counts.
    return expiryMs > (getUnixTime() + SEC_OF_DAY) * 1000;
}

}  // namespace app::time_util
