/*
 * Reaches Android's store and log-in through one Java class. Start, goods, purchase, consumption
 * and log-in answer later through a `Reply` that is sent as a handle; prices and inventory are
 * read at once as the result of the call. Arguments go by position, so their order here must match
 * the Java methods.
 */
#include "app/bridge/android/GoogleServiceHelper.h"

#include "app/Global.h"
#include "app/bridge/Bridge.h"
#include "platform/Log.h"

namespace app::android::GoogleServiceHelper {
namespace {

constexpr bridge::AndroidClass kClass{"com/kelvory/lib/GoogleServiceHelper"};
constexpr std::int64_t kDebugBilling = 1;

}  // namespace

// Sends the handle, the configured key and a 64-bit integer, in this order; the integer's type is
// part of the call.
bool iap_init(bridge::Reply reply) {
    return kClass.call("init_iap",
                       {bridge::handle(std::move(reply)), Global.config.publicKey, kDebugBilling});
}

bool goods_init(const std::string& skus, bridge::Reply reply) {
    return kClass.call("init_goods", {skus, bridge::handle(std::move(reply))});
}

// A failed call gives "", so a caller cannot tell it from a price that is empty.
std::string get_price(const std::string& sku) {
    return kClass.text("getPrice", {sku}).value_or("");
}

std::string get_price_detail(const std::string& sku) {
    return kClass.text("getPriceDetail", {sku}).value_or("");
}

// The payload goes before the handle, although the parameters here have the reply in between.
bool buy(const std::string& sku, bridge::Reply reply, const std::string& payload) {
    platform::log("asking the store for {}", sku);
    return kClass.call("buy", {sku, payload, bridge::handle(std::move(reply))});
}

bool consume(const std::string& sku, bridge::Reply reply) {
    return kClass.call("consume", {sku, bridge::handle(std::move(reply))});
}

// Unlike the price functions, this keeps a failed call (nothing) apart from an empty answer.
std::optional<std::string> queryInventory(const std::string& sku, const std::string& payload) {
    return kClass.text("queryInventory", {sku, payload});
}

bool login(bridge::Reply reply) {
    return kClass.call("login", {bridge::handle(std::move(reply))});
}

bool logout() {
    return kClass.call("logout");
}

bool restart() {
    return kClass.call(bridge::kRestartNotice);
}

void test_login() {
    login(bridge::printing("Google log-in", logout));
}

void test_iap() {
    iap_init(bridge::printing("billing start"));
}

}  // namespace app::android::GoogleServiceHelper
