// Sorts the player into one of four user classes, and answers for every screen whether a banner, a video, an
// interstitial or a sale offer may be shown now.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/module/UserStrategy/UserClassData.h"

namespace app::UserStrategy {

inline constexpr int USER_AD_ID = 1001;
inline constexpr int USER_LOWIAP_ID = 1002;
inline constexpr int USER_HIGHIAP_ID = 1003;
inline constexpr int USER_PAY_ID = 2001;

// Reads its two tables ahead of `start`, so that a broken one stops the start like any other.
void readTables();
void start();

// The current class.
int level();
const UserClassData& getCurLevelData();
std::string getClassName();
int getCurLevelEncourageAdReward();
int getCurLevelReviveAdMaxLevel();
int getCurLevelReviveAdMaxTimes();
// 0 for a paying player, else 1.
int getUserFreeType();

// Whether the level screen's last check found a video ready.
bool& isEncourageAdReady();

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

}  // namespace app::UserStrategy

namespace app {

// Puts the user-class overlay into the current scene, hidden unless its debug switch is on.
void GetUserDebug();

}  // namespace app
