/*
 * Works out a spin's prizes from the segments drawn, the angle that brings a segment under the
 * pointer, and the text announcing the next wheel.
 */
#include "app/rules/Wheel.h"

#include <algorithm>
#include <cmath>

namespace app::rules {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTurns = 4;
// A patched table may put several multipliers in a row, whose product would overflow.
constexpr std::int64_t kLargestPrize = 1'000'000'000;

}  // namespace

RewardList wheelRewards(const std::vector<WheelSegment>& drawn) {
    RewardList rewards;
    for (const WheelSegment& segment : drawn) {
        // Rewards gathered so far are scaled in place: 50 and then a multiplier of 3 pays 150,
        // while a leading multiplier changes nothing.
        if (segment.reward_id == WheelSegment::kMultiplier) {
            for (RewardItem& reward : rewards) {
                reward.count = std::min(reward.count * segment.reward_num, kLargestPrize);
            }
        } else {
            rewards.push_back({segment.reward_id, segment.reward_num});
        }
    }
    return rewards;
}

float wheelTurn(float rotation, int place, int segments) {
    const float target = (static_cast<float>(place) - 0.5F) * kFullTurn / static_cast<float>(segments);
    // Taking off the current angle makes the turn relative. From 0, place 1 of 8 has its middle at
    // 22.5, so the result is 1440 - 22.5 = 1417.5.
    return kTurns * kFullTurn - std::fmod(rotation, kFullTurn) - target;
}

std::string_view wheelNotice(int daySpun) {
    if (daySpun < kItemWheelDay) return "Day 2: Item Wheel Unlocked";
    return daySpun < kMultiplierWheelDay ? "Day 7: Multiplier Wheel Unlocked" : "";
}

}  // namespace app::rules
