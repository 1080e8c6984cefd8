// What the game remembers of its orders, in the key-value store: those that were asked for and have not
// ended, and the ids of those that were credited.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace app {

struct PendingOrder {
    int goodsid = 0;
    std::string sku;
    std::string payload;
};

class OrderBook {
public:
    // A pending order of the wrong form is dropped; read strictly, all the others go with it.
    enum class Reading { Lenient, Strict };
    void get_payinfo(Reading reading);

    // By store product id: a product has at most one.
    const std::map<std::string, PendingOrder>& pending() const { return localPendingOrder; }
    std::optional<PendingOrder> pendingFor(const std::string& sku) const;
    void add(const PendingOrder& order);
    void clear_payinfo(const std::string& sku);

    bool isCredited(const std::string& orderId) const { return credited_.contains(orderId); }
    void markCredited(const std::string& orderId);

private:
    void save_payinfo() const;

    std::map<std::string, PendingOrder> localPendingOrder;
    std::set<std::string> credited_;
};

}  // namespace app
