/*
 * Takes a purchase from the request to the credited coins, and recovers paid orders that were left
 * unfinished. buy notes the order in the book and commits it before the store is asked, while
 * m_lock holds the one purchase in flight. That purchase ends in consume_callback, cancel or fail,
 * which tell the buyer before buy_finish. recover credits what the store still holds, with or
 * without a purchase in flight. Both ways check the credited marks first, so that one order id
 * does not pay twice.
 */
#include "app/module/charge/ChargeHelper.h"

#include "app/Global.h"
#include "app/base/BaseWnd.h"
#include "app/base/Role.h"
#include "app/bridge/android/GoogleServiceHelper.h"
#include "app/manager/UIManager.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/shop/ShopManager.h"
#include "app/utils/logEventUtils.h"
#include "app/utils/string_util.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace app {
namespace {

using platform::Target;

// The store forgets an order for good once it is let go, so a flat battery must not undo what is written
// here.
bool commit() {
    return platform::System::get().store().commitAndSync();
}

// A pending order tells which goods were meant, should two rows share a product.
const GoodsInfo* goodsOf(const std::string& sku, const std::optional<PendingOrder>& order) {
    if (const GoodsInfo* named = order ? Global.shopMgr->getGoodInfo(order->goodsid) : nullptr) {
        // The named goods count only if their product is the one paid for; otherwise the first
        // table row with that product is taken.
        if (named->sku() == sku) return named;
    }
    for (const GoodsInfo& goods : Global.shopMgr->allGoods()) {
        if (goods.sku() == sku) return &goods;
    }
    return nullptr;
}

}  // namespace

void ChargeHelper::init() {
    book_.get_payinfo(target_ == Target::Android ? OrderBook::Reading::Strict : OrderBook::Reading::Lenient);
    if (target_ == Target::Android) {
        _init_googleplay();
    } else if (target_ == Target::Ios) {
        _init_appstore();
    } else {
        m_initSuccess = true;
    }
}

void ChargeHelper::buy(int goodsid, BuyCallback callback, const std::string& payload) {
    const auto sku = Global.shopMgr->getSkuByGoodsid(goodsid);
    // A refusal calls back directly, since m_lock is either empty or belongs to another purchase,
    // whose buyer must not be told.
    if (const auto code = refusal(sku)) {
        platform::log("purchase of goods {} refused: {}", goodsid, *code);
        if (callback) callback(BuyResult::kNotBought, code);
        return;
    }
    m_lock = std::make_unique<Flight>();
    m_lock->order = {goodsid, *sku, payload};
    m_lock->m_callback = std::move(callback);
    // Read before the new order is added, so that withdrawOrder can put the older one back. On
    // Android it is empty, because refusal has turned away a product with a pending order.
    m_lock->displaced = book_.pendingFor(*sku);
    book_.add(m_lock->order);
    // A game that cannot save could not keep the coins either.
    if (!commit()) return fail(Charge::None);

    logTagEvent("Buy_click");
    if (target_ == Target::Android) {
        _googleplay_buy();
    } else if (target_ == Target::Ios) {
        _appstore_buy();
    } else {
        consume_callback("");
    }
}

std::string ChargeHelper::get_price_str(const std::string& sku) const {
    return target_ == Target::Android ? android::GoogleServiceHelper::get_price(sku) : "";
}

bool ChargeHelper::process_pending_order() {
    if (target_ == Target::Android) return _google_process_pending_order();
    if (target_ == Target::Ios) _appstore_process_pending_order();
    return true;
}

std::string ChargeHelper::pack_payload(std::string_view serverId, std::string_view account,
                                       std::string_view roleId, int goodsid) {
    return fmt::format("{}@{}@{}@{}@{}", serverId, account, roleId, goodsid,
                       string_util::decimal(platform::System::get().clock().now()));
}

// The first test that fails gives the code. A pending order blocks only on Android; elsewhere buy
// goes ahead and keeps it as displaced.
std::optional<int> ChargeHelper::refusal(const std::optional<std::string>& sku) const {
    if (!m_initSuccess) return BuyError::kStoreNotReady;
    if (m_lock) return BuyError::kAnotherInFlight;
    if (!sku || sku->empty()) return BuyError::kNoSuchProduct;
    if (target_ == Target::Android && book_.pendingFor(*sku)) return BuyError::kStillPending;
    return std::nullopt;
}

bool ChargeHelper::consume_callback(const std::string& orderId) {
    const PendingOrder order = m_lock->order;
    // Three cases: a new id is credited here; one that recover credited during this purchase is
    // not credited again but still counts as success; one credited before that ends as a failure,
    // and the order is withdrawn.
    if (!book_.isCredited(orderId)) {
        credit(order.goodsid, order.sku, orderId);
    } else if (!m_lock->recovered.contains(orderId)) {
        platform::log("the store answered with an order that was credited before");
        fail(Charge::None);
        return commit();
    }
    const bool saved = commit();
    // Consuming lets the order go at the store, so it waits for a successful commit. After a
    // failed one the order stays there for a later recovery, although the buyer is told of the
    // coins.
    if (saved && target_ == Target::Android) consume(order.sku);
    tellBuyer(BuyResult::kCredited);
    logTagEvent("Buy_completed");
    book_.clear_payinfo(order.sku);
    buy_finish();
    return saved;
}

void ChargeHelper::cancel(std::optional<int> code) {
    tellBuyer(BuyResult::kNotBought, code);
    logTagEvent("Buy_cancel");
    withdrawOrder();
    buy_finish();
}

void ChargeHelper::fail(Charge charge) {
    tellBuyer(target_ == Target::Ios ? BuyResult::kFailedOnIos : BuyResult::kNotBought);
    // With any other charge the order stays in the book, where recover can later look up which
    // goods were meant.
    if (charge == Charge::None) withdrawOrder();
    buy_finish();
}

void ChargeHelper::withdrawOrder() {
    // If goods 7 displaced a pending order for goods 5 of the same product, a cancel puts the
    // order for 5 back instead of leaving none.
    if (m_lock->displaced) {
        book_.add(*m_lock->displaced);
    } else {
        book_.clear_payinfo(m_lock->order.sku);
    }
}

void ChargeHelper::tellBuyer(int result, std::optional<int> code) const {
    // Guarded so that a throwing callback cannot keep the caller from withdrawing the order and
    // finishing the purchase.
    if (m_lock->m_callback) platform::guarded(m_lock->m_callback, result, code);
}

void ChargeHelper::logTagEvent(const char* tag) const {
    logEventUtils::flurryLog(tag, "Product_ID", m_lock->order.sku);
}

bool ChargeHelper::recover(const std::string& sku, const std::string& orderId) {
    if (!book_.isCredited(orderId)) {
        // During a purchase of the same product the book already holds the new order, so the older
        // one is looked for in displaced.
        const GoodsInfo* goods =
            goodsOf(sku, isInFlight(sku) && m_lock->displaced ? m_lock->displaced : book_.pendingFor(sku));
        if (goods == nullptr) {
            platform::log("{} is paid for but not in the goods table; it stays with the store", sku);
            return false;
        }
        credit(goods->goods_id, sku, orderId);
        pendingOrderData = goods->gold;
        // A slow store answers when the balance is on show already.
        if (ScreenWnd* screen = Global.uiMgr->mainScreen()) screen->updateUI();
        // Lets consume_callback report success if the store then answers the purchase with this
        // same id.
        if (isInFlight(sku)) m_lock->recovered.insert(orderId);
    }
    if (isInFlight(sku)) {
        // The older order is settled now and must not return through withdrawOrder; the order in
        // flight keeps its entry in the book.
        m_lock->displaced.reset();
    } else {
        book_.clear_payinfo(sku);
    }
    // Also runs for an id credited before, so the answer tells whether the state could be saved
    // now.
    return commit();
}

void ChargeHelper::credit(int goodsid, const std::string& sku, const std::string& orderId) {
    // The id must be in the goods table: buy refuses one without a product, and recover takes it
    // from a row it has found.
    const GoodsInfo& goods = *Global.shopMgr->getGoodInfo(goodsid);
    const OrderInfo order =
        target_ == Target::Android ? googleplayOrderInfo(sku, orderId) : OrderInfo{orderId};
    // Nothing is committed here; both callers commit afterwards, so the mark and the coins are
    // saved together.
    if (!orderId.empty()) book_.markCredited(orderId);
    Global.role->plusCoin(goods.gold);
    // This writes the user class to a file of its own, ahead of the commit. A kill in between leaves a paying
    // player whose coins come at the next start; the other way round, the class would be lost for good.
    platform::guarded(ChargeManager::onBuySuccess, goods, order);
}

}  // namespace app
