/*
 * Checks small functions for texts, calendar days and plane geometry by calling them directly,
 * with no game running. The expected values are worked out by hand, so a changed result means
 * changed behaviour for the callers.
 */
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/utils/TimeTool.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/math_util.h"
#include "app/utils/string_util.h"
#include "support/ScopedVariable.h"

namespace app {
namespace {

using namespace testing;

TEST(Texts, NumbersReadAsThePlayerExpects) {
    // The value -100 has three digits and a sign; counting the sign as a digit would give "-,100".
    for (const auto& [number, text] :
         {std::pair(0, "0"), std::pair(999, "999"), std::pair(1000, "1,000"), std::pair(100000, "100,000"),
          std::pair(1234567, "1,234,567"), std::pair(-100, "-100")}) {
        EXPECT_EQ(string_util::numToStr(number), text);
    }
    EXPECT_EQ(string_util::decimal(990 / 100.0), "9.9");
    EXPECT_EQ(string_util::decimal(5), "5");
    EXPECT_EQ(FormatCd(3725), "01:02:05");
    // Hours run on past a day instead of wrapping.
    EXPECT_EQ(FormatCd(90000), "25:00:00");
    EXPECT_THAT(string_util::split("a@@@@@@b", "@@@"), ElementsAre("a", "", "b"));
}

TEST(Calendar, ADayEndsAtLocalMidnightAlsoWhenTheClocksChange) {
    const ScopedVariable zone("TZ", "Europe/Berlin");
    // The C library keeps the zone it has read, so it must be told of the new one.
    tzset();
    // 29 March 2026 has 23 hours there.
    constexpr std::int64_t kMidnight = 1'774'738'800;
    constexpr std::int64_t kNextMidnight = kMidnight + std::int64_t{23} * 3600;
    EXPECT_EQ(TimeTool::dateNumber(kMidnight), 20260329);
    EXPECT_EQ(TimeTool::tm_next(kMidnight), kNextMidnight);
    EXPECT_EQ(TimeTool::tm_compare(kNextMidnight - 1, kMidnight), 0);
    EXPECT_EQ(TimeTool::tm_compare(kNextMidnight, kNextMidnight - 1), 1);
    // The result is the distance between the ends of the two days, divided by 24 hours. The short
    // day ends 23 hours after the one before it, hence 23/24.
    EXPECT_NEAR(TimeTool::tm_compare(kMidnight, kMidnight - 1), 23.0 / 24, 1e-9);
}

TEST(Geometry, AnglesAndCrossings) {
    using namespace math_util;
    EXPECT_EQ(getIntPart(-2.7), -2);
    EXPECT_FLOAT_EQ(pointRotate({0, 0}, {-1, 0}), 180);
    EXPECT_FLOAT_EQ(caclAngle({0, 0}, {0, -1}), 90);
    EXPECT_EQ(caclLeftAngle(-30), -150);
    EXPECT_EQ(angleDiff(350, 10), 20);

    EXPECT_TRUE(intersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // The second segment stops at height 1, short of the diagonal, which its extension would meet
    // at 4/3.
    EXPECT_FALSE(intersect({0, 0}, {2, 2}, {2, 0}, {1.5F, 1}));
    // The segment rises 2 for each 1 across, so it meets the top edge at x 2.5 and the left edge
    // at y 11.
    EXPECT_THAT(interRect({-5, 5}, {5, 25}, {-2, 0, 10, 20}), ElementsAre(Vec2{2.5F, 20}, Vec2{-2, 11}));
    // The slope counts x per y: going 30 to the left lowers the line by 15, from 90 to 75.
    EXPECT_THAT(calcIntersectionWithScreenByPoint(2, {30, 90}, {100, 200}),
                Optional(FieldsAre(Vec2{0, 75}, DEFAULT_SCREEN_SIDE_LEFT)));

    EXPECT_TRUE(isIntersectsBox(Box{0, 1, 0, 1, 0, 1}, Box{0, 1, 1, 2, 0, 1}));
    EXPECT_FALSE(isIntersectsBox(Box{0, 1, 0, 1, 0, 1}, Box{1, 2, 0, 1, 0, 1}));

    const Matrix doubling{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    const Matrix shift{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    // The shift is applied first and then doubled, 5 to 10; the other order would leave 5.
    EXPECT_EQ(multiplyMatrix(doubling, shift)[12], 10);
}

}  // namespace
}  // namespace app
