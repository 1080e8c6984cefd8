// The analytics events that more than one screen sends. Each screen names the rest of its own.
#pragma once

#include <string_view>

namespace app {

// Sends an event, once per install and item, when the balance first falls below that item's price.
void logCoin();
// The start of a new day has no event.
inline void logDaily() {}

// The fields "Change" and "ChangeLv": 1 and the stage in the daily challenge, else 0 and 0.
struct ChallengeLogData {
    int change = 0;
    int stage = 0;
};
ChallengeLogData GetChallengeLogData();

// The player has pressed one of the ways into the game.
enum class Entrance { Play, Challenge, DailyReward, Shop };
void logHit(Entrance entrance);
// The same for a button of the challenge screen: "Record" or "Shop".
void logChallengeHit(std::string_view type, int stage);

// What a rewarded video is offered for, as the events name it.
namespace VideoOffer {
inline constexpr std::string_view Coins = "Hints_Reward";
inline constexpr std::string_view CloseShop = "Close_Shop";
inline constexpr std::string_view Revive = "Level_Restart";
inline constexpr std::string_view FreeHint = "Free_Hint";
inline constexpr std::string_view LevelReward = "Level_Reward";
}  // namespace VideoOffer

void logVideoOffered(std::string_view offer, int level);
void logVideoClicked(std::string_view offer, int level);
// The offer was due, but no video was ready.
void logVideoMissing(std::string_view offer);

}  // namespace app
