// Android's store and its log-in. The replies' formats are in docs/native-interface.md. A failed call gives
// false or nothing.
#pragma once

#include <optional>

#include "app/bridge/Reply.h"

namespace app::android::GoogleServiceHelper {

// Starts billing with the setting `publicKey`.
bool iap_init(bridge::Reply reply);
// Replies once for each purchase that is owned, or once when there is none.
bool goods_init(const std::string& skus, bridge::Reply reply);
std::string get_price(const std::string& sku);
std::string get_price_detail(const std::string& sku);
bool buy(const std::string& sku, bridge::Reply reply, const std::string& payload);
bool consume(const std::string& sku, bridge::Reply reply);
std::optional<std::string> queryInventory(const std::string& sku, const std::string& payload);

// The reply is "0" when the log-in failed.
bool login(bridge::Reply reply);
bool logout();
bool restart();

// For trying a port by hand.
void test_login();
void test_iap();

}  // namespace app::android::GoogleServiceHelper
