// The player's profile: coins, items, the next level, the challenge stage and the daily counters. It keeps no
// copy of them: every operation reads the store and writes back at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/rules/Reward.h"

namespace app {

namespace profile_key {
inline constexpr std::string_view kCoin = "coin";
// Coins spent since the game was installed.
inline constexpr std::string_view kCoinsSpent = "costCoinNum";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kShowStartTutorial = "ShowStartTutorial";
// Today's seconds of play, revives for a video and hints for a video.
inline constexpr std::string_view kDailyPlayTime = "Daily_play_totalTime";
inline constexpr std::string_view kDailyVideoRevives = "Daily_InspiringAd_retrieve_times";
inline constexpr std::string_view kDailyVideoHints = "Daily_InspiringAd_2_item_times";
}  // namespace profile_key

class Role {
public:
    static constexpr int kChallengeStages = 5;

    // Whether an item is (or would be) paid for, and whether from its stock or with coins.
    struct Payment {
        bool paid = false;
        bool fromStock = false;
    };

    std::int64_t getCoin() const;
    void plusCoin(std::int64_t num);
    bool canConsumeCoin(std::int64_t num) const;
    bool consumeCoin(std::int64_t num);

    // ITEM_TYPE::COIN stands for the coins.
    std::int64_t getItem(int id) const;
    void plusItem(int id, std::int64_t num);
    void plusItems(const RewardList& rewards);
    Payment canConsumeItem(int id) const;
    Payment consumeItem(int id);

    // The next level to play; above the last one when all are won.
    int getLevel() const;
    void plusLevel();
    bool canOpenGame() const;

    int getChallengeLevel() const;
    bool canOpenChallenge() const;
    // Starts a fresh set of stages on a later local day.
    void checkChallengeTime();
    void setChallenge(bool open) { isChallenge = open; }

    // Sets a new player up, clears the daily counters on a new day, and renews the reminders. It runs at each
    // start, as soon as the profile is in the registry, where the reminders look for it.
    void checkDaily();

    // The daily challenge screen is open.
    bool isChallenge = false;
};

}  // namespace app
