// What an opener hands to a window that another part of the game owns. Every field has a default, since any
// window can also be opened by its name alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/define/WndName.h"
#include "app/rules/Reward.h"

namespace app {

struct PrizeParams {
    RewardList data;
    // The opener has granted the rewards already; the window only shows them.
    bool notPlus = false;
    // The window does not close itself: it calls the callback when its display ends.
    bool notClose = false;
    // The opener's WND_NAME.
    std::string_view name;
    // Called once, when the window closes.
    std::function<void()> callback;
};

struct SettingParams {
    // The opener's WND_NAME: the lobby's settings, or a play screen's pause. Any other gets neither's
    // buttons.
    std::string_view opener;
};

struct AllCompleteParams {
    // Opened by the last level's win, and not from the lobby.
    bool inGame = false;
};

struct ChallengeStartParams {
    bool ignorePopMask = false;
    std::function<void()> closeCallback;
};

struct SuperSaleParams {
    // 0: the goods that the player's class is offered.
    int goodsId = 0;
};

struct AdBonusParams {
    enum class Type { InspiringAd2Coins, InspiringAdRetrieve, InspiringAd2Items };

    Type type = Type::InspiringAdRetrieve;
    // The coins or hints on offer.
    std::int64_t reward = 0;
    // Told whether the video paid out. The window may be gone by then.
    std::function<void(bool watched)> callback;
};

}  // namespace app
