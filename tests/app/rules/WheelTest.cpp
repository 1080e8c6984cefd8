/*
 * Checks what a series of wheel draws pays and how far the wheel turns to show a draw.
 */
#include <gtest/gtest.h>

#include "app/rules/Wheel.h"

namespace {

using namespace app;
using namespace app::ITEM_TYPE;

WheelSegment segment(int rewardId, int count) {
    return {.reward_id = rewardId, .reward_num = count};
}

TEST(Wheel, AMultiplierCountsForTheWheelsBeforeItAndNoOthers) {
    const WheelSegment twice = segment(WheelSegment::kMultiplier, 2);
    const std::vector<std::pair<std::vector<WheelSegment>, RewardList>> cases{
        {{segment(COIN, 40), segment(HINT, 2), twice}, {{COIN, 80}, {HINT, 4}}},
        {{twice, segment(COIN, 40)}, {{COIN, 40}}},
        {{segment(COIN, 40), twice, segment(COIN, 5)}, {{COIN, 80}, {COIN, 5}}},
        {{twice}, {}},
    };
    for (const auto& [drawn, paid] : cases) EXPECT_EQ(rules::wheelRewards(drawn), paid);
}

TEST(Wheel, StopsOnTheMiddleOfItsSegmentFromWhereverItStood) {
    EXPECT_FLOAT_EQ(rules::wheelTurn(0, 1, 8), 1440 - 22.5F);
    EXPECT_FLOAT_EQ(rules::wheelTurn(0, 6, 6), 1440 - 330);
    // Six segments span 60 degrees each, so the middle of the second is at 90. A wheel at 370
    // stands at 10, which is taken off the four full turns. 370 + 1340 and -370 + 1360 both end at
    // 270.
    EXPECT_FLOAT_EQ(rules::wheelTurn(370, 2, 6), 1440 - 10 - 90);
    EXPECT_FLOAT_EQ(rules::wheelTurn(-370, 2, 6), 1440 + 10 - 90);
}

}  // namespace
