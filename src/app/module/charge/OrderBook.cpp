/*
 * Keeps two JSON texts in the user data: the pending orders by product id, and the ids of the
 * credited orders. get_payinfo has to run before any change, because each change writes its whole
 * collection back and would replace what had not been read.
 */
#include "app/module/charge/OrderBook.h"

#include <nlohmann/json.hpp>

#include "app/utils/userdata_util.h"

namespace app {

// All three fields are required; a missing one throws, which pendingOrderOf turns into no order.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PendingOrder, goodsid, sku, payload)

namespace {

using nlohmann::json;

constexpr std::string_view kPendingKey = "PayGoodInfo";
constexpr std::string_view kCreditedKey = "CreditedOrders";

json stored(std::string_view key) {
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // holds no string.
    return json::parse(userdata_util::get_str(key), nullptr, false);
}

std::optional<PendingOrder> pendingOrderOf(const json& entry) {
    // Checked by hand because the library would turn 1.5 into the int 1 without complaint.
    if (!entry.contains("goodsid") || !entry["goodsid"].is_number_integer()) return std::nullopt;
    try {
        return entry.get<PendingOrder>();
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void OrderBook::get_payinfo(Reading reading) {
    localPendingOrder.clear();
    if (const json record = stored(kPendingKey); record.is_object()) {
        for (const auto& [sku, entry] : record.items()) {
            if (const auto order = pendingOrderOf(entry)) localPendingOrder[sku] = *order;
        }
        // With three entries stored and two readable, a strict reading keeps none. Only the memory
        // is cleared; the stored text stays until the next save.
        if (reading == Reading::Strict && localPendingOrder.size() != record.size())
            localPendingOrder.clear();
    }
    credited_.clear();
    for (const json& id : stored(kCreditedKey)) {
        if (id.is_string()) credited_.insert(id.get<std::string>());
    }
    // The desktop's orders have no id, and must not pass for one that was credited.
    credited_.erase("");
}

std::optional<PendingOrder> OrderBook::pendingFor(const std::string& sku) const {
    const auto order = localPendingOrder.find(sku);
    return order != localPendingOrder.end() ? std::optional(order->second) : std::nullopt;
}

void OrderBook::add(const PendingOrder& order) {
    // Replaces an earlier order of the same product.
    localPendingOrder[order.sku] = order;
    save_payinfo();
}

void OrderBook::clear_payinfo(const std::string& sku) {
    localPendingOrder.erase(sku);
    save_payinfo();
}

void OrderBook::markCredited(const std::string& orderId) {
    credited_.insert(orderId);
    userdata_util::save_str(kCreditedKey, json(credited_).dump());
}

void OrderBook::save_payinfo() const {
    userdata_util::save_str(kPendingKey, json(localPendingOrder).dump());
}

}  // namespace app
