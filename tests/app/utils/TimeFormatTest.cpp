/*
 * Checks the texts for countdowns and dates against the game's clock, which stands at kStartTime,
 * noon UTC on 2 March 2026. The zone is five hours behind UTC, so a local time can be told from a
 * UTC one.
 */
#include "app/utils/time_util.h"
#include "support/game/GameTest.h"

namespace {

using namespace app::time_util;

class TimeFormat : public GameTest {
protected:
    void SetUp() override { drive(); }

    // As a member it is set before SetUp() starts the game.
    const ScopedVariable zone{"TZ", "EST5"};
};

TEST_F(TimeFormat, CountdownsChangeTheirFormAtAnHourAndADay) {
    EXPECT_EQ(getTimeString(-5), "00:00:00");
    EXPECT_EQ(getTimeString(86'400), "24:00:00");
    EXPECT_EQ(getTimeString(86'401), "1 day");
    // With an end time given, the 50 seconds until then are added to the 9.
    EXPECT_EQ(getTimeString(9, kStartTime + 50), "00:00:59");
    EXPECT_EQ(getTimeString2(172'800), (DaysAndClock{"00:00:00", 2}));
    EXPECT_EQ(getTimeString2(90'061), (DaysAndClock{"01:01:01", 1}));
    EXPECT_EQ(getTimeString3(360'061), "100:01:01");
    EXPECT_EQ(getShortTimeString(3599), "59:59");
    EXPECT_EQ(getShortTimeString(3600), "01:00:00");
    // These are 25 hours, 2 minutes and 1 second; the hours are not reduced to days.
    EXPECT_EQ(getTimeParams(90'121), (TimeParams{1, 2, 25}));
    // The limit is in milliseconds and exclusive: exactly one day is not yet large.
    EXPECT_FALSE(isExpiresLarge((kStartTime + kDay) * 1000));
    EXPECT_TRUE(isExpiresLarge((kStartTime + kDay) * 1000 + 1));
}

TEST_F(TimeFormat, DatesAreLocalExceptHowLongAgo) {
    const std::int64_t time = kStartTime + 5 * 60 + 7;
    EXPECT_EQ(getTimeDateAndTimeString(time), "03-02 07:05");
    EXPECT_EQ(getDateString(time), "3/2/2026");
    EXPECT_EQ(getSecondString(time), "2026/3/2 7:5:7");
    EXPECT_EQ(getSystemTime(), "07:00:00");
    EXPECT_EQ(getTimeGoStr(time, time + 59), "A moment ago");
    EXPECT_EQ(getTimeGoStr(time, time + 3599), "59 minutes ago");
    EXPECT_EQ(getTimeGoStr(time, time + 3600), "1 hour ago");
    // From a day on, the date is shown, and in UTC: 12:05 where the local clock reads 07:05.
    EXPECT_EQ(getTimeGoStr(time, time + kDay), "3-2 12:5");
}

TEST_F(TimeFormat, NoDateLiesPastTheEndOfItsMonth) {
    // The 22nd of March, and twenty days more.
    EXPECT_EQ(getSecondDateTime(kStartTime + 20 * kDay), "2026/4/11 12:00:00");
}

}  // namespace
