// What the player can own, and lists of it.
#pragma once

#include <cstdint>
#include <vector>

namespace app {

namespace ITEM_TYPE {
inline constexpr int COIN = 30101;
inline constexpr int HINT = 30201;
inline constexpr int FILL = 30301;
inline constexpr int BRUSH = 30401;
}  // namespace ITEM_TYPE

struct RewardItem {
    int id = 0;
    std::int64_t count = 0;
    bool operator==(const RewardItem&) const = default;
};

using RewardList = std::vector<RewardItem>;

}  // namespace app
