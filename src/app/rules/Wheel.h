// The lucky wheel's rules: what a spin pays, and how far a wheel turns to show it.
#pragma once

#include <string_view>
#include <vector>

#include "app/rules/Tables.h"

namespace app::rules {

// The days of the cycle on which the second and the third wheel join in.
inline constexpr int kItemWheelDay = 2;
inline constexpr int kMultiplierWheelDay = 7;

// Given the segment that each wheel stopped on, in order. A multiplier counts only for the wheels before it.
RewardList wheelRewards(const std::vector<WheelSegment>& drawn);

// The degrees by which a wheel turns, clockwise, from `rotation` until the middle of the segment at `place`
// (from 1) stands under the pointer. Unturned, its segments follow each other clockwise from the pointer.
float wheelTurn(float rotation, int place, int segments);

// What there is to look forward to once that day has been spun.
std::string_view wheelNotice(int daySpun);

}  // namespace app::rules
