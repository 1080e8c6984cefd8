/*
 * Runs purchases through Android's billing and recovers the orders it left behind. When the
 * billing is ready the goods are queried, and the reply fills pendingConsumeOrder and sets
 * queryInventoryOk; until a reply with a result is in, the recovery returns false and has to be
 * called again. The recovery first compares the book with the store's inventory, then settles the
 * reported purchases and consumes those that are done with. A new purchase goes from
 * _googleplay_buy to googleplay_charge_callback, which ends the flight as credited, cancelled or
 * failed.
 */
#include "app/Global.h"
#include "app/bridge/android/FacebookHelper.h"
#include "app/bridge/android/GoogleServiceHelper.h"
#include "app/module/charge/ChargeHelper.h"
#include "app/module/shop/ShopManager.h"
#include "platform/Log.h"

namespace app {

namespace billing = android::GoogleServiceHelper;

void ChargeHelper::_init_googleplay() {
    billing::iap_init([this](const std::string& reply) {
        const bool ready = reply == "1";
        platform::log("billing is {}", ready ? "ready" : "not ready");
        if (!ready) return;
        m_initSuccess = true;
        _init_goods_googleplay();
    });
}

void ChargeHelper::_init_goods_googleplay() {
    std::string skus;
    for (const GoodsInfo& goods : Global.shopMgr->getGoodsByType(GoodsInfo::kShopPack)) {
        if (!skus.empty()) skus += bridge::kRecordSeparator;
        skus += goods.play_id;
    }
    // Cleared before the request goes out, so that a reply that comes before goods_init returns is
    // not wiped.
    pendingConsumeOrder.clear();
    billing::goods_init(skus,
                        [this](const std::string& reply) { check_googleplay_failedOrder_callback(reply); });
}

void ChargeHelper::check_googleplay_failedOrder_callback(const std::string& reply) {
    const auto report = store_replies::goodsReport(reply);
    // A later report on the same product replaces the earlier one. The flag follows the latest
    // report, so one without a result holds the recovery back again.
    if (!report.sku.empty()) pendingConsumeOrder[report.sku] = report.purchase;
    queryInventoryOk = report.hasResult;
}

bool ChargeHelper::_google_process_pending_order() {
    if (!m_initSuccess || !queryInventoryOk) return false;
    // The store consumes by product, so it could take the purchase in flight for the old one.
    if (m_lock && pendingConsumeOrder.contains(m_lock->order.sku)) return false;

    // A copy, because checkAgainstInventory can erase from the book's own map, which would break a
    // loop running over it.
    const auto pending = book_.pending();
    for (const auto& [sku, order] : pending) {
        if (!isInFlight(sku)) checkAgainstInventory(sku, order.payload);
    }
    std::vector<std::string> settled;
    // The exchange leaves the member empty, so each reported purchase is settled once. One that
    // settle turns down is not consumed, and stays with the store.
    for (const auto& [sku, purchase] : std::exchange(pendingConsumeOrder, {})) {
        if (settle(sku, purchase)) settled.push_back(sku);
    }
    for (const std::string& sku : settled) consume(sku);
    return true;
}

// Drops a pending order that was never charged. One that the store cannot answer for, or that is not the
// order it reported at the start, is left as it is for the next start.
void ChargeHelper::checkAgainstInventory(const std::string& sku, const std::string& payload) {
    const auto answer = store_replies::inventory(billing::queryInventory(sku, payload).value_or(""));
    // Only a clear "not owned" removes the order from the book; an answer that cannot be read
    // proves nothing.
    if (answer && !answer->owned) return book_.clear_payinfo(sku);
    const auto reported = pendingConsumeOrder.find(sku);
    if (reported == pendingConsumeOrder.end()) return;
    // If the store now names order B where the report had A, the report's entry goes, so that
    // settle does not credit A and then consume B in its place.
    if (!answer || answer->orderId != reported->second.orderId()) pendingConsumeOrder.erase(reported);
}

// True when the product is to be consumed.
bool ChargeHelper::settle(const std::string& sku, const store_replies::SignedPurchase& purchase) {
    const std::string& publicKey = Global.config.publicKey;
    // Without a key a paid purchase cannot be told from a forged one, so it is kept for a build that has one.
    if (publicKey.empty()) return false;
    if (purchase.isGenuine(sku, publicKey))
        return !purchase.orderId().empty() && recover(sku, purchase.orderId());
    platform::log("the owned purchase of {} is not genuine", sku);
    book_.clear_payinfo(sku);
    return true;
}

void ChargeHelper::_googleplay_buy() {
    // A copy, so that the product id is still there for logEvent if a reply has already ended the
    // flight and freed m_lock.
    const PendingOrder order = m_lock->order;
    const auto onReply = [this](const std::string& reply) { googleplay_charge_callback(reply); };
    const bool asked = billing::buy(order.sku, m_lock->lifetime.guard(onReply), order.payload);
    android::FacebookHelper::logEvent(order.sku);
    // The request never reached the store, so nothing can have been charged.
    if (!asked) fail(Charge::None);
}

void ChargeHelper::googleplay_charge_callback(const std::string& reply) {
    const auto answer = store_replies::buyReply(reply);
    if (!answer) {
        platform::log("the store's reply makes no sense");
        // An unreadable reply may hide a charge, so the flight must not end as if none had been
        // made.
        return fail(Charge::Possible);
    }
    if (const auto* notBought = std::get_if<store_replies::NotBought>(&*answer)) {
        platform::log("the store did not sell");
        return cancel(notBought->errorCode);
    }
    const auto& purchase = std::get<store_replies::SignedPurchase>(*answer);
    if (!purchase.isGenuine(m_lock->order.sku, Global.config.publicKey)) {
        platform::log("the purchase is not genuine");
        return cancel(std::nullopt);
    }
    consume_callback(purchase.orderId());
}

void ChargeHelper::consume(const std::string& sku) {
    // The reply is only logged. It captures sku by value, because it may come after this function
    // has returned.
    billing::consume(
        sku, [sku](const std::string&) { platform::log("the store answered the consuming of {}", sku); });
}

OrderInfo ChargeHelper::googleplayOrderInfo(const std::string& sku, const std::string& orderId) {
    const auto price = store_replies::priceDetail(billing::get_price_detail(sku));
    // Without a readable price only the id is filled in, and logPurchase falls back on the
    // product's own cents and USD.
    return price ? OrderInfo{orderId, price->currency, price->hundredths} : OrderInfo{orderId};
}

}  // namespace app
