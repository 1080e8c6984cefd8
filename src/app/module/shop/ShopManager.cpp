/*
 * Registers four windows by name with the pop-up manager and builds each in its own slot when that
 * manager asks for it. Other code opens them through Global.popwndMgr, which therefore has to
 * exist before this object is constructed. The sale offer is the one opener here that can refuse,
 * by returning null.
 */
#include "app/module/shop/ShopManager.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/main/CommonDialogWnd.h"
#include "app/module/shop/InspiringADBonusWnd.h"
#include "app/module/shop/ShopWnd.h"
#include "app/module/shop/SuperSaleWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/userdata_util.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr int kTimerMs = 1000;

// Only one video can be on offer, and a second opener must not be left waiting for its answer.
void declineSecondOffer(const WndArgs& args) {
    if (const auto callback = paramsOf<AdBonusParams>(args).callback) callback(false);
}

}  // namespace

ShopManager::ShopManager() {
    using Self = ShopManager;
    PopWindowManager& windows = *Global.popwndMgr;
    windows.registFunc(WND_NAME::SHOP_WND, funcsOf(*this, &Self::_openShopWnd, &Self::_closeShopWnd));
    windows.registFunc(WND_NAME::SUPERSALE_WND, funcsOf(*this, &Self::_openSuperWnd, &Self::_closeSuperWnd));
    windows.registFunc(
        WND_NAME::INSPIRING_AD_BONUS_WND,
        funcsOf(*this, &Self::_openInspringADWnd, &Self::_closeInspringADWnd, declineSecondOffer));
    windows.registFunc(WND_NAME::COMMON_DIALOG_WND,
                       funcsOf(*this, &Self::_openCommonDialogWnd, &Self::_closeCommonDialogWnd));
}

// The visit is counted and logged whatever open returns. During a challenge it is logged a second
// time, with the challenge level.
void ShopManager::onClickShop() {
    Global.popwndMgr->open(WND_NAME::SHOP_WND);
    userdata_util::add_int(kOpenTimesKey, 1);
    logHit(Entrance::Shop);
    if (Global.role->isChallenge) logChallengeHit("Shop", Global.role->getChallengeLevel());
}

void ShopManager::_startTimer() {
    // Stopping first means that a repeated start replaces the job, where two would otherwise run
    // and the handle of the first would be lost.
    _stopTimer();
    m_schedulerHandle = Global.schedulerMgr->registerJob(
        lifetime(), [this](double, std::int64_t) { onUpdate(); }, kTimerMs);
    Global.schedulerMgr->start();
}

void ShopManager::_stopTimer() {
    // The handle is set to 0 as it is handed over, so a second stop does nothing.
    if (m_schedulerHandle != 0) Global.schedulerMgr->unregister(std::exchange(m_schedulerHandle, 0));
}

BaseWnd* ShopManager::_openShopWnd() {
    return m_shopwnd.open<ShopWnd>({.sheets = {ShopWnd::kSheet}});
}

BaseWnd* ShopManager::_openSuperWnd(const WndArgs& args) {
    int goodsId = paramsOf<SuperSaleParams>(args).goodsId;
    // An id of 0 means that the opener named no goods, and the player's current strategy level
    // chooses them instead.
    if (goodsId == 0) goodsId = UserStrategy::getCurLevelData().popup_goods_id;
    const GoodsInfo* goods = getGoodInfo(goodsId);
    if (goods == nullptr) {
        platform::log("ShopManager: there are no goods {} to offer", goodsId);
        return nullptr;
    }
    return m_superSaleWnd.open<SuperSaleWnd>({.sheets = {SuperSaleWnd::kSheet}}, *goods);
}

BaseWnd* ShopManager::_openInspringADWnd(const WndArgs& args) {
    using Offer = InspiringADBonusWnd;
    // Both sheets are named because the type of offer is not looked at here; the arguments go on
    // to the window as they came.
    return m_inspiringAdWnd.open<Offer>({.sheets = {Offer::kRetrieveSheet, Offer::kBonusSheet}}, args);
}

BaseWnd* ShopManager::_openCommonDialogWnd() {
    return m_commonDialogWnd.open<CommonDialogWnd>();
}

}  // namespace app
