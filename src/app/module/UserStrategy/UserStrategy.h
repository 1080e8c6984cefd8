// Sorts the player into one of four user classes, and answers for every screen whether a banner, a video, an
// interstitial or a sale offer may be shown now.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/module/UserStrategy/UserClassData.h"

namespace app {
struct GoodsInfo;
}

namespace app::UserStrategy {

inline constexpr int USER_AD_ID = 1001;
inline constexpr int USER_LOWIAP_ID = 1002;
inline constexpr int USER_HIGHIAP_ID = 1003;
inline constexpr int USER_PAY_ID = 2001;
inline constexpr std::array kClassIds{USER_AD_ID, USER_LOWIAP_ID, USER_HIGHIAP_ID, USER_PAY_ID};

// Reads its two tables ahead of `start`, so that a broken one stops the start like any other.
void readTables();
void start();

// The current class.
int level();
// Enters a class, also the one already held, and starts its advert cycles afresh. With `first` it only takes
// up the class that the record names.
void setLevel(int classId, bool first = false);
// Makes the player a paying one, for good.
void onBuySuccess(const GoodsInfo& goods);

const UserClassData& getCurLevelData();
std::string getClassName();
int getCurLevelEncourageAdReward();
int getCurLevelReviveAdMaxLevel();
int getCurLevelReviveAdMaxTimes();
int getSnakeRevive();
// 0 for a paying player, else 1.
int getUserFreeType();

// Whether the level screen's last check found a video ready.
bool& isEncourageAdReady();

// The level at which the last interstitial was shown; 0 before the first.
int getLastPopStage();
void setLastPopStage(int stage);

bool canShowAdBar();
bool canShowInsertAd();
bool canShowEncourageAd();
bool canShowCloseShopEncourageAd();

// Each `pop` says whether it showed something.
bool popAdBar();
void hideAdBar();
// Calls back, with the class's coins, only when the video paid out.
bool popEncourageAd(std::function<void(int coins)> paidOut);
// Calls back once, if a video was started. `loginfo` is one of VideoOffer.
bool popCloseShopEncourageAd(std::function<void(bool paidOut)> ended, std::string_view loginfo);
bool popInsertAd();
bool popRecommonBuy();

// Packs of the current class, and their places (from 1) in its list.
struct Gifts {
    std::vector<int> goodsIds;
    std::vector<int> positions;
};
// For each recommended pack, the first from there on that is neither bought nor chosen already.
Gifts getRemmondGift();
// The goods ids of the class's packs that are not bought yet.
std::vector<int> getAllValidGift();

void debugShow();

}  // namespace app::UserStrategy

namespace app {

class AdStrategyDebugWnd;

// The current scene's user-class overlay, made if it has none; hidden unless its debug switch is on.
AdStrategyDebugWnd& GetUserDebug();

}  // namespace app
