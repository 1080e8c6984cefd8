/*
 * Holds the player's record and one strategy object for each class, with curStrategy pointing at
 * the one in force. At the start the record is loaded, the strategies are built and a class is
 * chosen, and only then is the one-second job registered. Later class changes go through setLevel,
 * which switches the strategy, stamps the record and saves it. The questions about adverts are
 * passed to the current strategy, and most pop functions ask the matching canShow test before they
 * let it act.
 */
#include "app/module/UserStrategy/UserStrategy.h"

#include <algorithm>
#include <map>

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/UserStrategy/AdStrategies.h"
#include "app/module/UserStrategy/AdStrategyDebugWnd.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/shop/ShopWndData.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {

struct UserStrategyState {
    UserStrategyRecord _record;
    // The last write of the record failed, and is tried again every second.
    bool unsaved = false;
    std::map<int, std::unique_ptr<AdStrategyBase>> strategyArr;
    AdStrategyBase* curStrategy = nullptr;
    bool isEncourageAdReady = true;
    // Owns the one-second job.
    platform::Lifetime lifetime;
};

namespace UserStrategy {
namespace {

constexpr int kCheckIntervalMs = 1000;

UserStrategyState& state() {
    if (!Global.userStrategy) throw std::logic_error("The user classes have not been started");
    return *Global.userStrategy;
}

UserStrategyRecord& record() {
    return state()._record;
}

AdStrategyBase& curStrategy() {
    return *state().curStrategy;
}

std::string recordPath() {
    return platform::System::get().files().writablePath() + "userstrategy";
}

void save() {
    // Each save sets the flag anew, so a success from any caller also ends the retry that onUpdate
    // makes.
    state().unsaved = !platform::Files::write(recordPath(), record().text());
}

template <class Field>
void updateLocalCache(Field UserStrategyRecord::*field, Field value) {
    record().*field = value;
    save();
}

void loadLocalCache() {
    const std::int64_t now = TimeTool::now();
    // The fresh record goes in first, so a missing or unreadable file still leaves a usable one,
    // with no class and the first login set to now.
    record() = {.firstLogin = now};
    const platform::Files& files = platform::System::get().files();
    if (!files.exists(recordPath())) return;

    if (const auto kept = UserStrategyRecord::parse(files.read(recordPath()).value_or(""), now)) {
        record() = *kept;
    } else {
        platform::log("UserStrategy: the record is unreadable, and a new one is made");
        platform::Files::setAside(recordPath());
    }
    // Damage to the file must not bring the adverts back for someone who has paid.
    if (!record().level && userdata_util::get_int(ChargeManager::kTotalCentsKey) > 0)
        record().level = USER_PAY_ID;
}

template <class Strategy>
void addStrategy(const UserClassData& row) {
    state().strategyArr[row.class_id] = std::make_unique<Strategy>(row.class_id, row);
}

void initStrategy() {
    const auto configClass = userClasses();
    // The rows are taken by place. buildClasses has checked that they follow kClassIds, so row 0
    // is class 1001 and row 3 is class 2001, and each meets its own strategy type.
    addStrategy<AdStrategy1>(configClass->at(0));
    addStrategy<AdStrategy2>(configClass->at(1));
    addStrategy<AdStrategy3>(configClass->at(2));
    addStrategy<AdStrategy4>(configClass->at(3));
}

void initLevel() {
    // The campaign counts only while no class is recorded, so a returning player keeps the class
    // held before. Setting firstLevel here, and nowhere else in this code, marks a player who
    // began as a low spender.
    if (!record().level && PlatformTool::getCampaign() == PlatformTool::kLowSpenderCampaign) {
        record().level = record().firstLevel = USER_LOWIAP_ID;
    }
    // Without a recorded class or that campaign the player begins in class 1003. Passing true
    // keeps levelStartStage and skips onEnterStrategy, because a restart is not a new entry.
    setLevel(record().level.value_or(USER_HIGHIAP_ID), true);
}

void checkLevelValid() {
    curStrategy().checkValid(record());
}

void checkAD() {
    curStrategy().checkAD();
}

void onUpdate() {
    // This comes first because it may change the class; checkAD then fetches curStrategy again and
    // works with the new one.
    checkLevelValid();
    checkAD();
    if (state().unsaved) save();
}

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

std::string listed(const std::vector<int>& positions) {
    std::string text;
    for (const int position : positions) text += std::to_string(position) + ",";
    return text;
}

}  // namespace

void readTables() {
    classThresholds();
    userClasses();
}

void start() {
    Global.userStrategy = std::make_shared<UserStrategyState>();
    loadLocalCache();
    initStrategy();
    initLevel();
    // The job uses curStrategy, which is null until initLevel has run, so it must not be
    // registered earlier.
    Global.schedulerMgr->registerJob(
        state().lifetime, [](double, std::int64_t) { onUpdate(); }, kCheckIntervalMs);
    Global.schedulerMgr->start();
    hideAdBar();
}

int level() {
    return curStrategy().levelId;
}

void setLevel(int classId, bool first) {
    // An id without a strategy throws here, before the record is touched.
    state().curStrategy = state().strategyArr.at(classId).get();
    if (!first) record().levelStartStage = Global.role->getLevel();
    // Staying in or re-entering 1002 keeps the mark; any other class removes it for good.
    if (classId != USER_LOWIAP_ID) record().firstLevel.reset();
    // The old class is compared before the next line overwrites it. Entering the class already
    // held keeps its time: with level 1002 and levelStart 5000, levelStart stays 5000. The second
    // test covers initLevel, which has already put the class in the record but no time.
    if (record().level != classId || !record().levelStart) record().levelStart = TimeTool::now();
    record().level = classId;
    save();
    if (!first) AdStrategyBase::onEnterStrategy();
    // A fault in the overlay must not stop a start or a purchase.
    platform::guarded(debugShow);
}

void onBuySuccess(const GoodsInfo& goods) {
    // Taken before setLevel below switches the class, because the place is counted in the list of
    // the class held at the purchase.
    const std::vector<int>& packs = getCurLevelData().purchase_pack;
    const auto pack = std::ranges::find(packs, goods.goods_id);
    if (goods.type == GoodsInfo::kSalePack && pack != packs.end()) {
        // With packs {11, 12, 13} and goods 12 the index is 1, so place 2 is stored. A repeated
        // purchase adds the place again, which changes nothing for holds.
        record().BuyItems.push_back(static_cast<int>(pack - packs.begin()) + 1);
    }
    // Any goods lead here, not just sale packs. The save inside also writes the place added above.
    setLevel(USER_PAY_ID);
    AdStrategyBase::onPay();
}

const UserClassData& getCurLevelData() {
    return curStrategy().data;
}

std::string getClassName() {
    return getCurLevelData().class_name;
}

int getCurLevelEncourageAdReward() {
    return getCurLevelData().inspiring_ad_coin;
}

int getCurLevelReviveAdMaxLevel() {
    return getCurLevelData().revive_video_per_level;
}

int getCurLevelReviveAdMaxTimes() {
    return getCurLevelData().revive_video_per_day;
}

int getSnakeRevive() {
    return getCurLevelData().if_snake_revive_video;
}

int getUserFreeType() {
    return level() == USER_PAY_ID ? 0 : 1;
}

// Handed out by reference so that a caller can set it. It is not part of the record and is true
// again after each start.
bool& isEncourageAdReady() {
    return state().isEncourageAdReady;
}

int getLastPopStage() {
    return record().lastPopStageId;
}

void setLastPopStage(int stage) {
    updateLocalCache(&UserStrategyRecord::lastPopStageId, stage);
}

bool canShowAdBar() {
    return curStrategy().canShowAdBar();
}

bool canShowInsertAd() {
    return curStrategy().canShowInsertAd();
}

bool canShowEncourageAd() {
    return curStrategy().canShowEncourageAd();
}

bool canShowCloseShopEncourageAd() {
    return curStrategy().canShowCloseShopEncourageAd();
}

bool popAdBar() {
    if (!canShowAdBar()) return false;
    curStrategy().popAdBar();
    return true;
}

void hideAdBar() {
    AdStrategyBase::hideAdBar();
}

bool popEncourageAd(std::function<void(int)> paidOut) {
    // When the test fails, the callback is neither moved nor called.
    return canShowEncourageAd() && curStrategy().popEncourageAd(std::move(paidOut));
}

bool popCloseShopEncourageAd(std::function<void(bool)> ended, std::string_view loginfo) {
    return canShowCloseShopEncourageAd() &&
           AdStrategyBase::popCloseShopEncourageAd(std::move(ended), loginfo);
}

bool popInsertAd() {
    return canShowInsertAd() && curStrategy().popInsertAd();
}

bool popRecommonBuy() {
    return curStrategy().popRecommonBuy();
}

Gifts getRemmondGift() {
    const UserClassData& data = getCurLevelData();
    Gifts gifts;
    for (int position : data.recommend_pack) {
        while (holds(record().BuyItems, position) || holds(gifts.positions, position)) ++position;
        if (position > std::ssize(data.purchase_pack)) continue;
        gifts.goodsIds.push_back(data.purchase_pack[position - 1]);
        gifts.positions.push_back(position);
    }
    return gifts;
}

std::vector<int> getAllValidGift() {
    std::vector<int> goodsIds;
    int position = 0;
    for (const int goodsId : getCurLevelData().purchase_pack) {
        // The place advances for bought packs too, so it stays in step with the list.
        if (!holds(record().BuyItems, ++position)) goodsIds.push_back(goodsId);
    }
    return goodsIds;
}

void debugShow() {
    GetUserDebug().onFrefsh({listed(record().BuyItems), listed(getRemmondGift().positions),
                             std::to_string(level()), std::to_string(record().levelStart.value_or(0)),
                             std::to_string(record().firstLogin)});
}

}  // namespace UserStrategy
}  // namespace app
