// The clocks of the server layers, and countdowns and dates as text. Times are whole seconds since the epoch.
// Given an end time, a countdown runs to that time plus its seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app::time_util {

using EndTime = std::optional<std::int64_t>;

struct DaysAndClock {
    std::string text;
    std::int64_t days = 0;

    bool operator==(const DaysAndClock&) const = default;
};

struct TimeParams {
    std::int64_t seconds = 0;
    std::int64_t minutes = 0;
    std::int64_t hours = 0;

    bool operator==(const TimeParams&) const = default;
};

// The wall clock in milliseconds, and in seconds.
std::int64_t getTime();
std::int64_t getUnixTime();

// "01:02:03" up to a full day, then "2 days".
std::string getTimeString(std::int64_t seconds, EndTime endTime = {});
// Above a full day, the whole days are split off.
DaysAndClock getTimeString2(std::int64_t seconds, EndTime endTime = {});
// "49:02:03"
std::string getTimeString3(std::int64_t seconds, EndTime endTime = {});
// "59:59" below an hour.
std::string getShortTimeString(std::int64_t seconds, EndTime endTime = {});
TimeParams getTimeParams(std::int64_t seconds);

// "5 minutes ago", and from a day on the time in UTC: "3-2 9:5".
std::string getTimeGoStr(std::int64_t time, std::int64_t serverNow = getUnixTime());
// "2026-03-02 09:05:07", in UTC.
std::string getGmtString(std::int64_t time);
// Hours ahead of UTC.
double getTimeZone();

// These are in local time. "03-02 09:05"
std::string getTimeDateAndTimeString(std::int64_t time);
// "3/2/2026"
std::string getDateString(std::int64_t time);
// "09:05:07", now.
std::string getSystemTime();
// "2026/3/2 9:5:7"
std::string getSecondString(std::int64_t time);
// "9:5:7"
std::string getTimeString4(std::int64_t time);
// The countdown to twelve hours after `time`: its days are added to that time's date, and its rest follows.
std::string getSecondDateTime(std::int64_t time);

// Whether more than a day is left.
bool isExpiresLarge(std::int64_t expiryMs);

}  // namespace app::time_util
