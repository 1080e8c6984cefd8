// Talks to the store, holds the one purchase in flight, and at each start recovers the orders that were
// charged but never credited.
//
// Whatever the store has charged for is credited exactly once. The store keeps an order until the game lets
// it go, which the game does only when the coins are on disk; and the coins get there in one transaction with
// the order's id, so an order that comes again is recognised.
#pragma once

#include "app/module/charge/OrderBook.h"
#include "app/module/charge/Purchase.h"
#include "app/module/charge/StoreReplies.h"
#include "platform/Lifetime.h"
#include "platform/System.h"

namespace app {

class ChargeHelper {
public:
    void init();
    void buy(int goodsid, BuyCallback callback, const std::string& payload);
    std::string get_price_str(const std::string& sku) const;
    // True when the recovery is done.
    bool process_pending_order();

    static std::string pack_payload(std::string_view serverId, std::string_view account,
                                    std::string_view roleId, int goodsid);

private:
    struct Flight {
        PendingOrder order;
        BuyCallback m_callback;
        // On iOS, an earlier order of the same product, whose place in the book this one has taken.
        std::optional<PendingOrder> displaced;
        // The orders of its product that the recovery has credited meanwhile; its own may be among them.
        std::set<std::string> recovered;
        // Ends with the flight, so that a late or second reply is not taken for the next purchase's.
        platform::Lifetime lifetime;
    };

    // What is known of a purchase that ends without coins.
    enum class Charge { None, Possible };

    std::optional<int> refusal(const std::optional<std::string>& sku) const;
    bool isInFlight(const std::string& sku) const { return m_lock && m_lock->order.sku == sku; }
    // The three ways in which the purchase in flight ends. The first says whether its credit is on disk.
    bool consume_callback(const std::string& orderId);
    void cancel(std::optional<int> code);
    void fail(Charge charge);

    void withdrawOrder();
    void buy_finish() { m_lock.reset(); }
    void tellBuyer(int result, std::optional<int> code = std::nullopt) const;
    void logTagEvent(const char* tag) const;

    // For an order that no buyer waits for. True when the store may let it go.
    bool recover(const std::string& sku, const std::string& orderId);
    void credit(int goodsid, const std::string& sku, const std::string& orderId);

    void _init_googleplay();
    void _init_goods_googleplay();
    void check_googleplay_failedOrder_callback(const std::string& reply);
    bool _google_process_pending_order();
    void checkAgainstInventory(const std::string& sku, const std::string& payload);
    bool settle(const std::string& sku, const store_replies::SignedPurchase& purchase);
    void _googleplay_buy();
    void googleplay_charge_callback(const std::string& reply);
    static void consume(const std::string& sku);
    static OrderInfo googleplayOrderInfo(const std::string& sku, const std::string& orderId);

    void _init_appstore();
    void _appstore_process_pending_order();
    void _appstore_buy();
    bool appstore_charge_callback(const std::string& reply);

    const platform::Target target_ = platform::System::get().target();
    bool m_initSuccess = false;
    // Held by the purchase in flight.
    std::unique_ptr<Flight> m_lock;
    OrderBook book_;
    // Android: what the store reported as owned at the start, by product, and whether that report is in.
    std::map<std::string, store_replies::SignedPurchase> pendingConsumeOrder;
    bool queryInventoryOk = false;
};

}  // namespace app
