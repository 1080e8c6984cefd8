/*
 * Starts the purchase helper, hands requests to it and books what was credited. After init a
 * scheduled job repeats the recovery of old orders until the helper reports it done. onBuySuccess
 * is static and needs no manager, only the stored total, the user strategy and the logs.
 */
#include "app/module/charge/ChargeManager.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/SchedulerManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeHelper.h"
#include "app/module/shop/ShopWndData.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/userdata_util.h"
#include "platform/Log.h"

namespace app {
namespace {

constexpr int kRecoveryIntervalMs = 1000;
constexpr const char* kPurchaseEvent = "Brannow_Buy";

void logPurchase(const GoodsInfo& goods, const OrderInfo& order) {
    // The price is part of the event's name: 499 cents give "Brannow_Buy_499".
    PlatformTool::logFacebookWithParams3(fmt::format("{}_{}", kPurchaseEvent, goods.cent),
                                         {{"Level", Global.role->getLevel()}});
    const bool onIos = platform::System::get().target() == platform::Target::Ios;
    const std::string channel = onIos ? PlatformTool::getChannel() : "google";
    // Both sides are in hundredths, so a store price of 1.99 arrives as 199. The fallback is in US
    // cents, which is why a missing currency reads as USD.
    const double price = order.price.value_or(goods.cent);
    const std::string currency = order.currency.value_or("USD");
    platform::log("purchase: {}, {}, {}, {}, {}, {}, {}", channel, goods.goods_id, goods.displayName,
                  goods.cent, price, currency, order.orderId);
    PlatformTool::logBIPurchase(
        {channel, goods.goods_id, goods.displayName, goods.cent, price, currency, order.orderId});
    PlatformTool::logPurchase(kPurchaseEvent, goods.cent);
}

}  // namespace

ChargeManager::ChargeManager() : m_chargeHelper(std::make_unique<ChargeHelper>()) {}

// Defined here because the header only declares ChargeHelper, and unique_ptr needs the complete
// type to delete it.
ChargeManager::~ChargeManager() = default;

void ChargeManager::init() {
    m_chargeHelper->init();
    process_pending_order();
}

void ChargeManager::buy(int goodsId, BuyCallback callback) {
    m_chargeHelper->buy(goodsId, std::move(callback), ChargeHelper::pack_payload("0", "1", "", goodsId));
}

std::string ChargeManager::get_price_str(const std::string& sku) const {
    return m_chargeHelper->get_price_str(sku);
}

void ChargeManager::onBuySuccess(const GoodsInfo& goods, const OrderInfo& order) {
    // Adds to the stored total without looking at the order's id, so it must run once for each
    // credited order.
    userdata_util::add_int(kTotalCentsKey, goods.cent);
    UserStrategy::onBuySuccess(goods);
    logPurchase(goods, order);
}

void ChargeManager::process_pending_order() {
    const auto recover = [this](double, std::int64_t) {
        // The recovery can return false for many rounds while the store's report is awaited. Once
        // it returns true the job removes itself and the handle goes back to 0.
        if (m_chargeHelper->process_pending_order())
            Global.schedulerMgr->unregister(std::exchange(m_schedulerHandle, 0));
    };
    m_schedulerHandle = Global.schedulerMgr->registerJob(lifetime(), recover, kRecoveryIntervalMs);
    Global.schedulerMgr->start();
}

}  // namespace app
