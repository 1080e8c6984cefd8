/*
 * Plays the daily wheel as a player would: it reads the stopped wheels from node positions and
 * labels, and compares that with what was stored. The fixture prepares the day and the reward
 * status, boots, and waits for the window to open by itself. Prizes are keyed by picture name both
 * in storage and on the wheels, so the two can be added and compared directly. The tests move the
 * clock or kill the game to check that a spin is used up and paid together.
 */
#include <cmath>
#include <map>

#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr;

constexpr const char* kWheel = "DailyLuckyWheelWnd";
constexpr std::int64_t kHour = 3600;

// By the picture that stands for it on a wheel.
using Holdings = std::map<std::string, std::int64_t>;

class LuckyWheel : public GameTest {
protected:
    // The brackets matter: "/" + path makes a std::string first, whereas two plain character
    // pointers cannot be added.
    static std::string in(const std::string& path) { return kWheel + ("/" + path); }

    void bootOnDay(int day) {
        // The true reward status means that a spin is waiting, which is why the window opens
        // without a tap.
        seedPlayer(20, 1000);
        store("WheelCollectDayNum", day);
        store("WheelCollectRewardStatus", true);
        boot();
        awaitWindow(kWheel);
    }

    Holdings holdings() {
        return {{"common_more_coin.png", coins()},
                {"common_Icon_Hint.png", storedInt("item_30201")},
                {"common_Icon_Fill.png", storedInt("item_30301")},
                {"common_Icon_Brush.png", storedInt("item_30401")}};
    }

    // The place of the segment that stands right below the wheel's pointer.
    std::string pointedPlace(const std::string& wheel) {
        // Walks rewardnum_1, rewardnum_2 and so on until a number is not found. The match must be
        // in line with the hub to within one unit and also above it, since a segment at the bottom
        // would be in line too.
        const engine::Vec2 hub = drive().node(wheel).worldPosition();
        for (int place = 1;
             const engine::Node* count = drive().find(wheel + "/rewardnum_" + std::to_string(place));
             ++place) {
            const engine::Vec2 at = count->worldPosition();
            if (std::abs(at.x - hub.x) < 1 && at.y > hub.y) return std::to_string(place);
        }
        // Records the failure but still returns a place that can be looked up, so the test runs on
        // and reports its other checks.
        ADD_FAILURE() << wheel << " stopped between two segments";
        return "1";
    }

    // What a player who reads the stopped wheels expects to get.
    Holdings readWheels() {
        // The order of the wheels matters, because an "x" label multiplies everything won so far.
        // With 50 coins and 2 hints from the first two wheels, "x2" on the third gives 100 and 4.
        // Wheels that show Image_close are shut and add nothing.
        Holdings won;
        for (const std::string& wheel : {in("Node_1"), in("Node_2"), in("Node_3")}) {
            if (shows(wheel + "/Image_close")) continue;
            const std::string place = pointedPlace(wheel);
            const std::string count = textOf(wheel + "/rewardnum_" + place);
            if (count.starts_with('x')) {
                for (auto& [picture, amount] : won) amount *= std::stoi(count.substr(1));
            } else {
                won[frameOf(wheel + "/Icon_" + place)] += std::stoi(count);
            }
        }
        return won;
    }

    // A letter a day: spent, today's, or still to come.
    std::string strip() {
        // The letter is the eleventh character of each frame name: G for spent, P for today's, W
        // for still to come. "GPWWWWW" therefore means that day 1 is spent and day 2 can be spun.
        std::string days;
        for (int day = 1; day <= 7; ++day) days += frameOf(in("bottom" + std::to_string(day))).at(10);
        return days;
    }

    void spinToTheEnd() {
        drive().tap(in("spin_btn"));
        awaitWindow("PrizeWnd");
        awaitClosed("PrizeWnd");
        // Gives the window time to settle, as callers read the strip and the notice next.
        drive().wait(0.6);
    }
};

TEST_F(LuckyWheel, EightDaysPayWhatThePointersShowAcrossAMonthsEndAndAClockChange) {
    // Central European rules: one hour ahead of UTC, with summer time from the last Sunday in
    // March to the last Sunday in October.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // 26 March 2026, half past midnight; the clocks go forward on the 29th.
    options.time = 1'774'481'400;
    seedPlayer(20, 1000);
    store("LastWheelCollectTime", 0);
    boot();

    struct Day {
        std::string before;
        int wheels;
        std::string notice;
    };
    const std::string multiplier = "Day 7: Multiplier Wheel Unlocked";
    // Each entry holds the strip before the spin, the number of open wheels, and the notice after
    // it. The same entry closes the list, because the eighth day starts the cycle again.
    const Day first{"PWWWWWW", 1, "Day 2: Item Wheel Unlocked"};
    // Names the date in failures and picks out the clock change. The 29th has only 23 hours, so
    // from half past midnight 22 hours lead to half past eleven at night, where other days need
    // 23.
    int date = 26;
    for (const Day& day :
         {first, Day{"GPWWWWW", 2, multiplier}, Day{"GGPWWWW", 2, multiplier}, Day{"GGGPWWW", 2, multiplier},
          Day{"GGGGPWW", 2, multiplier}, Day{"GGGGGPW", 2, multiplier}, Day{"GGGGGGP", 3, ""}, first}) {
        SCOPED_TRACE(date);
        awaitWindow(kWheel);
        EXPECT_EQ(strip(), day.before);
        EXPECT_EQ(shows(in("Node_2/Image_close")), day.wheels < 2);
        EXPECT_EQ(shows(in("Node_3/Image_close")), day.wheels < 3);

        // Taken before the spin, so the winnings read off the wheels can be added to it. A picture
        // outside these four makes at() throw and fails the test.
        Holdings expected = holdings();
        spinToTheEnd();
        for (const auto& [picture, amount] : readWheels()) expected.at(picture) += amount;
        EXPECT_EQ(holdings(), expected);
        EXPECT_EQ(textOf(in("daily_Lab")), day.notice);
        const std::string after = strip();
        // The last spent day must now stand where today's mark was: on day 1 both positions are 0.
        EXPECT_EQ(after.rfind('G'), day.before.find('P'));
        drive().tap(in("close_Btn"));
        awaitClosed(kWheel);

        // An hour before the next date begins there is no new spin; an hour later there is.
        relaunch((date++ == 29 ? 22 : 23) * kHour);
        EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
        drive().tap("MainWnd/Button_Daily");
        EXPECT_FALSE(shows(in("spin_btn")));
        EXPECT_EQ(strip(), after);
        relaunch(kHour);
    }
}

TEST_F(LuckyWheel, AKillAtAnyMomentLeavesEitherTheSpinOrItsRewards) {
    bootOnDay(1);
    // The times crowd around the six seconds at which the wheel stops. At 5.95 the spin must
    // survive the kill, and from 6.0 on its reward must already be stored, long before the prize
    // has been shown.
    for (const double seconds : {3.0, 5.95, 6.0, 6.5, 7.1, 8.5}) {
        SCOPED_TRACE(seconds);
        store("WheelCollectDayNum", 1);
        store("WheelCollectRewardStatus", true);
        // Starting from zero makes the stored coins equal to the winnings alone.
        store("coin", 0);
        relaunch();
        drive().tap(in("spin_btn"));
        drive().wait(seconds);
        const bool stopped = seconds >= 6;
        const std::int64_t won = stopped ? readWheels().at("common_more_coin.png") : 0;

        relaunch();
        EXPECT_EQ(coins(), won);
        // After a restart the wheel opens by itself only while its spin is unused.
        EXPECT_EQ(isOpen(kWheel), !stopped);
    }
}

TEST_F(LuckyWheel, NothingInterruptsOrRepeatsASpin) {
    bootOnDay(3);
    drive().tap(in("spin_btn"));
    // This tap and the next two inputs arrive while the wheel turns, and none of them may have an
    // effect. The day moving from 3 to 4 and a single payment prove it.
    drive().tap(in("spin_btn"));
    drive().tap(in("close_Btn"));
    drive().back();
    drive().wait(12);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", kWheel));
    EXPECT_EQ(coins(), 1000 + readWheels().at("common_more_coin.png"));
    EXPECT_EQ(storedInt("WheelCollectDayNum"), 4);
}

TEST_F(LuckyWheel, ASpinTappedJustBeforeMidnightDoesNotCostTheNextDays) {
    // Twelve hours after kStartTime is midnight. A spin takes about six seconds, so one tapped
    // within the last five ends on the next date, yet it must count for the day of the tap.
    options.time = kStartTime + 12 * kHour - 5;
    bootOnDay(1);
    spinToTheEnd();
    relaunch();
    EXPECT_EQ(strip(), "GPWWWWW");
}

TEST_F(LuckyWheel, AStoredDayThatMakesNoSenseIsDayOne) {
    // All four values lie outside 1 to 7.
    for (const int day : {0, -3, 9, 2'000'000'000}) {
        bootOnDay(day);
        EXPECT_EQ(strip(), "PWWWWWW") << day;
        kill();
    }
    // With no spin waiting the window does not come by itself, so it is opened by hand. No day is
    // marked as today's, though the first wheel still looks open.
    store("WheelCollectRewardStatus", false);
    boot();
    drive().open(kWheel);
    EXPECT_EQ(strip(), "WWWWWWW");
    EXPECT_FALSE(shows(in("Node_1/Image_close")));
}

TEST_F(LuckyWheel, APatchThatForgetsADayDoesNotTrapThePlayerInASpin) {
    // Only day 1 is left in the table, while the player is on day 3. The spin must still end and
    // let the window close.
    patch("data/daily_wheel_day.json", R"([{"day": 1, "wheel": [1]}])");
    bootOnDay(3);
    spinToTheEnd();
    drive().tap(in("close_Btn"));
    awaitClosed(kWheel);
}

class PhoneWheel : public LuckyWheel, public testing::WithParamInterface<platform::Target> {};

TEST_P(PhoneWheel, ASpinMovesTheReminderADayAheadAndIsReported) {
    options.platform = GetParam();
    bootOnDay(3);
    drive().takeCalls();
    drive().tap(in("spin_btn"));
    // Exactly these two calls in this order: the old reminder is cancelled before the new one is
    // set 86400 seconds, or 24 hours, ahead.
    EXPECT_THAT(
        spell(drive().takeCalls()),
        ElementsAre(AllOf(HasSubstr("cancelNotification"), HasSubstr("1001")),
                    AllOf(HasSubstr("sendNotification"), HasSubstr("86400"), HasSubstr("Gift for you"))));
    awaitWindow("PrizeWnd");
    EXPECT_THAT(spell(drive().takeCalls()),
                Contains(testing::ContainsRegex("Brannow_DailyReward.*Reward.*4")));
}

INSTANTIATE_TEST_SUITE_P(, PhoneWheel, testing::Values(platform::Target::Android, platform::Target::Ios));

}  // namespace
