#include "app/module/shop/ShopManager.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/Layers.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/main/CommonDialogWnd.h"
#include "app/module/shop/InspiringADBonusWnd.h"
#include "app/module/shop/ShopWnd.h"
#include "app/module/shop/SuperSaleWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/userdata_util.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr int kTimerMs = 1000;

template <class Wnd>
BaseWnd* openWithSheets(WndSlot& slot, std::string_view name, std::initializer_list<const char*> sheets,
                        const WndArgs& args = {}) {
    for (const char* sheet : sheets) Global.uiMgr->pushPlist(name, sheet);
    BaseWnd* wnd = slot.open<Wnd>(name, MSG_LAYER, args);
    platform::log("{}", Director::get().assets().summary());
    return wnd;
}

void closeWithSheets(WndSlot& slot, std::string_view name) {
    if (slot.close()) Global.uiMgr->clearTexture(name);
}

// Only one video can be on offer, and a second opener must not be left waiting for its answer.
void declineSecondOffer(const WndArgs& args) {
    if (const auto callback = paramsOf<AdBonusParams>(args).callback) callback(false);
}

}  // namespace

ShopManager::ShopManager() {
    PopWindowManager& windows = *Global.popwndMgr;
    windows.registFunc(WND_NAME::SHOP_WND,
                       {[this](const WndArgs&) { return _openShopWnd(); }, [this] { _closeShopWnd(); }});
    windows.registFunc(WND_NAME::SUPERSALE_WND, {[this](const WndArgs& args) { return _openSuperWnd(args); },
                                                 [this] { _closeSuperWnd(); }});
    windows.registFunc(WND_NAME::INSPIRING_AD_BONUS_WND,
                       {[this](const WndArgs& args) { return _openInspringADWnd(args); },
                        [this] { _closeInspringADWnd(); }, declineSecondOffer});
    windows.registFunc(
        WND_NAME::COMMON_DIALOG_WND,
        {[this](const WndArgs&) { return _openCommonDialogWnd(); }, [this] { _closeCommonDialogWnd(); }});
}

void ShopManager::onClickShop() {
    Global.popwndMgr->open(WND_NAME::SHOP_WND);
    userdata_util::add_int(kOpenTimesKey, 1);
    logHit(Entrance::Shop);
    if (Global.role->isChallenge) logChallengeHit("Shop", Global.role->getChallengeLevel());
}

void ShopManager::_startTimer() {
    _stopTimer();
    m_schedulerHandle = Global.schedulerMgr->registerJob(
        lifetime(), [this](double, std::int64_t) { onUpdate(); }, kTimerMs);
    Global.schedulerMgr->start();
}

void ShopManager::_stopTimer() {
    if (m_schedulerHandle != 0) Global.schedulerMgr->unregister(std::exchange(m_schedulerHandle, 0));
}

BaseWnd* ShopManager::_openShopWnd() {
    return openWithSheets<ShopWnd>(m_shopwnd, WND_NAME::SHOP_WND, {ShopWnd::kSheet});
}

BaseWnd* ShopManager::_openSuperWnd(const WndArgs& args) {
    int goodsId = paramsOf<SuperSaleParams>(args).goodsId;
    if (goodsId == 0) goodsId = UserStrategy::getCurLevelData().popup_goods_id;
    const GoodsInfo* goods = getGoodInfo(goodsId);
    if (goods == nullptr) {
        platform::log("ShopManager: there are no goods {} to offer", goodsId);
        return nullptr;
    }
    return openWithSheets<SuperSaleWnd>(m_superSaleWnd, WND_NAME::SUPERSALE_WND, {SuperSaleWnd::kSheet},
                                        *goods);
}

BaseWnd* ShopManager::_openInspringADWnd(const WndArgs& args) {
    return openWithSheets<InspiringADBonusWnd>(
        m_inspiringAdWnd, WND_NAME::INSPIRING_AD_BONUS_WND,
        {InspiringADBonusWnd::kRetrieveSheet, InspiringADBonusWnd::kBonusSheet}, args);
}

void ShopManager::_closeShopWnd() {
    closeWithSheets(m_shopwnd, WND_NAME::SHOP_WND);
}

void ShopManager::_closeSuperWnd() {
    closeWithSheets(m_superSaleWnd, WND_NAME::SUPERSALE_WND);
}

void ShopManager::_closeInspringADWnd() {
    closeWithSheets(m_inspiringAdWnd, WND_NAME::INSPIRING_AD_BONUS_WND);
}

BaseWnd* ShopManager::_openCommonDialogWnd() {
    return m_commonDialogWnd.open<CommonDialogWnd>(WND_NAME::COMMON_DIALOG_WND, MSG_LAYER);
}

void ShopManager::_closeCommonDialogWnd() {
    m_commonDialogWnd.close();
}

}  // namespace app
