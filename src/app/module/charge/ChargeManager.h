// The front of the purchase service: starts it, takes purchase requests and books every completed purchase.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/manager/BaseManager.h"

namespace app {

class ChargeManager : public manager::BaseManager {
public:
    // The result is 1 when the purchase was credited, 0 when it was refused or cancelled, -1 when iOS failed
    // it.
    using BuyCallback = std::function<void(int result, std::optional<int> code)>;

    void init();
    // The callback is called once, when the purchase ends or is refused; never after a restart.
    void buy(int goodsId, BuyCallback callback);
    // The store's own price text on Android; otherwise, or when it has none, empty.
    std::string get_price_str(const std::string& sku) const;
};

}  // namespace app
