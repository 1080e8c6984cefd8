/*
 * Applies one class's table row to adverts and sale offers. The `canShow` tests compare the row
 * with the player's level and the shared advert cycles; the `pop` methods show something and
 * record it in those cycles. Showing an advert does not test quota or cool-down again, so callers
 * ask first. `popRecommonBuy` makes its own test.
 */
#include "app/module/UserStrategy/AdStrategyBase.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/module/UserStrategy/AdCycle.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/GameWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/RewardedVideo.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

// The level at which the sale offer was last opened, in whichever class; 0 for never.
constexpr std::string_view kLastSaleKey = "Last_pop_superSale";

int stage() {
    return Global.role->getLevel();
}

bool startVideo(std::function<void(bool)> ended, std::string_view offer) {
    // When no video is ready, nothing is recorded and `ended` is never called.
    if (!PlatformTool::isRewardedADReady(AD_TYPE::INSPIRING_AD)) return false;
    OpenInspringAD(std::move(ended), {offer});
    kVideoCycle.begin();
    return true;
}

}  // namespace

AdStrategyBase::AdStrategyBase(int classId, UserClassData row) : levelId(classId), data(std::move(row)) {}

// The `canShow` tests ignore a cycle's age, so an expired quota is only renewed by calling this
// before them.
void AdStrategyBase::checkAD() const {
    if (kVideoCycle.isOlderThan(data.inspiring_ad_cycle)) _resetInspiringAD();
    if (kInterstitialCycle.isOlderThan(data.insert_ad_cycle)) _resetInsertAD();
}

void AdStrategyBase::_resetInspiringAD() {
    kVideoCycle.reset();
}

void AdStrategyBase::_resetInsertAD() {
    kInterstitialCycle.reset();
}

// A player who changes class starts with full quotas and no cool-down.
void AdStrategyBase::onEnterStrategy() {
    _resetInspiringAD();
    _resetInsertAD();
}

void AdStrategyBase::gotoStrategy(int classId) {
    UserStrategy::setLevel(classId);
}

void AdStrategyBase::onPay() {
    if (GameWnd* screen = GetGameWnd()) screen->checkADState();
    hideAdBar();
}

void AdStrategyBase::popAdBar() {
    PlatformTool::showADBar(AD_TYPE::BANNER_AD);
}

void AdStrategyBase::hideAdBar() {
    PlatformTool::hideADBar(AD_TYPE::BANNER_AD);
}

bool AdStrategyBase::popEncourageAd(std::function<void(int)> endPlayCallback) {
    // The coins are copied now, so the reward stays the one of the class in which the video was
    // started. A video that was not paid out neither rewards nor uses up the quota.
    const auto ended = [callback = std::move(endPlayCallback), coins = data.inspiring_ad_coin](bool paidOut) {
        if (!paidOut) return;
        if (callback) callback(coins);
        kVideoCycle.count();
    };
    if (!startVideo(ended, VideoOffer::Coins)) return false;
    // Runs from the opening of the video, whether or not it is watched to the end.
    kVideoCycle.startCoolDown();
    return true;
}

// Unlike `popEncourageAd`, it reports a video without payout to the callback too, and starts no
// cool-down.
bool AdStrategyBase::popCloseShopEncourageAd(std::function<void(bool)> endPlayCallback,
                                             std::string_view loginfo) {
    const auto ended = [callback = std::move(endPlayCallback)](bool paidOut) {
        if (paidOut) kVideoCycle.count();
        if (callback) callback(paidOut);
    };
    return startVideo(ended, loginfo);
}

bool AdStrategyBase::popInsertAd() {
    // With the last advert at level 10 and a frequency of 3, level 12 is refused and level 13
    // passes.
    if (stage() - UserStrategy::getLastPopStage() < data.insert_ad_frequency) return false;
    if (!PlatformTool::isInterstitialADReady(AD_TYPE::INSERT_AD)) return false;
    PlatformTool::showInterstitialAD(AD_TYPE::INSERT_AD);
    // Stored only once an advert was shown, so one that was not ready does not restart the wait.
    UserStrategy::setLastPopStage(stage());
    kInterstitialCycle.count();
    kInterstitialCycle.begin();
    kInterstitialCycle.startCoolDown();
    PlatformTool::logFacebookWithParams3("Brannow_WatchAd", {{"user", UserStrategy::getClassName()}});
    return true;
}

bool AdStrategyBase::popRecommonBuy() {
    const std::int64_t last = userdata_util::get_int(kLastSaleKey);
    // The first offer needs a level above its limit, later ones a full distance: with limits 5 and
    // 4, offers come at levels 6 and 10 at the earliest.
    const bool due =
        last == 0 ? stage() > data.popup_purchase_levels : stage() - last >= data.popup_per_levels;
    if (!data.if_popup_purchase || !due) return false;
    Global.popwndMgr->open(WND_NAME::SUPERSALE_WND, SuperSaleParams{data.popup_goods_id});
    userdata_util::save_int(kLastSaleKey, stage());
    return true;
}

bool AdStrategyBase::canShowEncourageAd() const {
    // The level must be passed, not just reached: with `inspiring_levels` at 3, videos are offered
    // from level 4.
    return data.inspiring_ad && kVideoCycle.hasFewerThan(data.inspiring_ad_num) &&
           kVideoCycle.hasCooledFor(data.inspiring_ad_cd) && stage() > data.inspiring_levels && canShowAD();
}

bool AdStrategyBase::canShowCloseShopEncourageAd() const {
    // Only the quota and the class count here; the row's switch, cool-down and level limit do not
    // apply.
    return kVideoCycle.hasFewerThan(data.inspiring_ad_num) && canShowAD();
}

bool AdStrategyBase::canShowAdBar() const {
    return data.banner_ad && stage() > data.banner_levels && canShowAD();
}

bool AdStrategyBase::canShowInsertAd() const {
    return data.insert_ad && kInterstitialCycle.hasFewerThan(data.insert_ad_num) &&
           kInterstitialCycle.hasCooledFor(data.insert_ad_cd) && stage() > data.insert_levels && canShowAD();
}

}  // namespace app
