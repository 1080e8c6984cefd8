/*
 * Buys and restores through iOS's IapHelper, whose handlers answer with a bool that says whether
 * the transaction may be finished. A restored transaction goes to recover, a new one to
 * consume_callback, both under the id that transactionId reads.
 */
#include "app/bridge/ios/FacebookHelper.h"
#include "app/bridge/ios/IapHelper.h"
#include "app/module/charge/ChargeHelper.h"

namespace app {
namespace {

constexpr std::string_view kCancelled = "0";
constexpr std::string_view kFailed = "-1";

}  // namespace

void ChargeHelper::_init_appstore() {
    m_initSuccess = ios::IapHelper::isAvailable();
}

void ChargeHelper::_appstore_process_pending_order() {
    ios::IapHelper::restore([this](const std::string& sku, const std::string& transaction) {
        // Without a readable id recover is not called, and false keeps the transaction open.
        const auto orderId = store_replies::transactionId(transaction);
        return orderId && recover(sku, *orderId);
    });
}

void ChargeHelper::_appstore_buy() {
    const std::string sku = m_lock->order.sku;
    const bool asked =
        ios::IapHelper::buy(sku, [this, flight = m_lock->lifetime.watch()](const std::string& reply) {
            // After the flight has ended m_lock may be empty, so the reply is left alone and its
            // transaction unfinished.
            return flight.alive() && appstore_charge_callback(reply);
        });
    ios::FacebookHelper::logEvent(sku);
    if (!asked) fail(Charge::None);
}

// True lets the native side finish the transaction.
bool ChargeHelper::appstore_charge_callback(const std::string& reply) {
    if (const auto orderId = store_replies::transactionId(reply)) return consume_callback(*orderId);
    if (reply == kCancelled) {
        cancel(std::nullopt);
    } else {
        // Only "-1" rules out a charge; any other text gives Possible here and false below.
        fail(reply == kFailed ? Charge::None : Charge::Possible);
    }
    return reply == kCancelled || reply == kFailed;
}

}  // namespace app
