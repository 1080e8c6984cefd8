/*
 * Reads and writes the player's profile through userdata_util. Coins are handled as the item
 * ITEM_TYPE::COIN, so the coin operations and the reward lists all pass through getItem and
 * plusItem. Using an item takes from its stock first and falls back to its price in coins.
 * checkChallengeTime and checkDaily compare a stored time with the clock and start the new day's
 * values.
 */
#include "app/base/Role.h"

#include <algorithm>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/module/Notify/Notify.h"
#include "app/ui/ChallengeKeys.h"
#include "app/utils/Analytics.h"
#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

using namespace userdata_util;

// The local date of the last daily reset, as the number YYYYMMDD; 0 before the first run.
constexpr std::string_view kLastLoginDay = "Last_login_day";
constexpr std::string_view kDailyLogins = "Daily_login_times";
constexpr std::string_view kDailyChallengeBuy = "Daily_challenge_Buy";

constexpr int kHighestLevel = 1'000'000;

// Coins keep a key of their own; another item with the id 7 would be stored under "item_7".
std::string stockKey(int id) {
    return id == ITEM_TYPE::COIN ? std::string(profile_key::kCoin) : "item_" + std::to_string(id);
}

void setUpNewPlayer() {
    const GameSettings& settings = Global.dataMgr->getConfig();
    const RewardList starter{{ITEM_TYPE::COIN, settings.default_coin},
                             {ITEM_TYPE::HINT, settings.default_hint},
                             {ITEM_TYPE::FILL, settings.default_fill},
                             {ITEM_TYPE::BRUSH, settings.default_brush}};
    for (const RewardItem& item : starter) save_int(stockKey(item.id), item.count);
    save_bool(profile_key::kShowStartTutorial, true);
}

void resetDailyKeys(std::int64_t today) {
    save_int(kDailyLogins, 0);
    save_int(profile_key::kDailyPlayTime, 0);
    save_bool(kDailyChallengeBuy, false);
    save_int(kLastLoginDay, today);
    save_int(profile_key::kDailyVideoRevives, 0);
    save_int(profile_key::kDailyVideoHints, 0);
    logDaily();
}

}  // namespace

std::int64_t Role::getCoin() const {
    return getItem(ITEM_TYPE::COIN);
}

void Role::plusCoin(std::int64_t num) {
    plusItem(ITEM_TYPE::COIN, num);
}

bool Role::canConsumeCoin(std::int64_t num) const {
    return getCoin() >= num;
}

// Pays in full or changes nothing. With 50 coins, a price of 60 returns false, while a price of 30
// leaves 20 and adds 30 to the total spent.
bool Role::consumeCoin(std::int64_t num) {
    if (!canConsumeCoin(num)) return false;
    add_int(profile_key::kCoinsSpent, num);
    plusCoin(-num);
    return true;
}

std::int64_t Role::getItem(int id) const {
    // A negative stored amount reads as 0, and plusItem builds on that: adding 3 to a stored -5
    // saves 3.
    return std::max<std::int64_t>(0, get_int(stockKey(id)));
}

// `num` may be negative, as consumeCoin and consumeItem pass it. The sum is saved without a lower
// limit, so those two check the stock first.
void Role::plusItem(int id, std::int64_t num) {
    save_int(stockKey(id), getItem(id) + num);
    if (id == ITEM_TYPE::COIN) logCoin();
}

void Role::plusItems(const RewardList& rewards) {
    for (const RewardItem& reward : rewards) plusItem(reward.id, reward.count);
}

Role::Payment Role::canConsumeItem(int id) const {
    if (getItem(id) > 0) return {.paid = true, .fromStock = true};
    return {.paid = canConsumeCoin(Global.dataMgr->getItemCoin(id))};
}

Role::Payment Role::consumeItem(int id) {
    if (getItem(id) == 0) return {.paid = consumeCoin(Global.dataMgr->getItemCoin(id))};
    plusItem(id, -1);
    return {.paid = true, .fromStock = true};
}

int Role::getLevel() const {
    return get_int_within(profile_key::kLevel, 1, kHighestLevel, 1);
}

void Role::plusLevel() {
    save_int(profile_key::kLevel, getLevel() + 1);
}

bool Role::canOpenGame() const {
    // With a max_level of 500, level 500 can be opened, but 501 cannot.
    return getLevel() <= Global.dataMgr->getConfig().max_level;
}

int Role::getChallengeLevel() const {
    // The range goes one past the last stage: 6 means that all five are done, and canOpenChallenge
    // then refuses.
    return get_int_within(challenge_key::kLevel, 1, kChallengeStages + 1, 1);
}

bool Role::canOpenChallenge() const {
    // The comparison is strict: with a challenge_open_level of 10, the challenge opens at level
    // 11.
    return getLevel() > Global.dataMgr->getConfig().challenge_open_level &&
           getChallengeLevel() <= kChallengeStages;
}

void Role::checkChallengeTime() {
    const std::int64_t now = TimeTool::now();
    if (TimeTool::tm_compare(now, get_int(challenge_key::kTime)) <= 0) return;
    save_int(challenge_key::kTime, now);
    save_int(challenge_key::kLevel, 1);
    save_int(challenge_key::kGuess, 0);
    save_str(challenge_key::kInfo, "");
    save_str(challenge_key::kResult, "");
    add_int(challenge_key::kSnakeDay, 1);
    save_int(challenge_key::kSnakeNum, 0);
}

void Role::checkDaily() {
    const std::int64_t lastDay = get_int(kLastLoginDay);
    const std::int64_t today = TimeTool::dateNumber(TimeTool::now());
    // YYYYMMDD numbers sort as their dates do, also across the end of a month. A clock set back
    // gives a smaller number, so nothing is reset.
    if (lastDay < today) {
        // The starter amounts overwrite the stock, so they may be given only while no reset day
        // has been stored.
        if (lastDay == 0) setUpNewPlayer();
        resetDailyKeys(today);
    }
    // Comes after the reset, so that the first start of a day stores 1.
    add_int(kDailyLogins, 1);
    Notify::renew();
}

}  // namespace app
