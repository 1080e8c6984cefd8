// The store of iOS. It has no call that finishes a transaction: the native side finishes one when the
// function that was told of it returns true, and until then offers it again at every restore.
#pragma once

#include <cstdint>
#include <optional>

#include "app/bridge/Reply.h"

namespace app::ios::IapHelper {

// Given "0" (cancelled), "-1" (failed), or the transaction's id and receipt as two records.
using BuyReply = std::function<bool(const std::string& reply)>;
using RestoreReply = std::function<bool(const std::string& sku, const std::string& transaction)>;

bool isAvailable();
bool buy(const std::string& sku, BuyReply reply, std::optional<std::int64_t> cent = std::nullopt);
// Replies once for each unfinished transaction.
bool restore(RestoreReply reply);

bool iap_init(bridge::Reply callback);
bool goods_init(const std::string& list, bridge::Reply callback);
bool restart();

// For trying a port by hand.
void test_login();

}  // namespace app::ios::IapHelper
