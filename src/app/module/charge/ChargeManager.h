// The front of the purchase service: starts it, takes purchase requests and books every completed purchase.
#pragma once

#include <memory>
#include <string_view>

#include "app/manager/BaseManager.h"
#include "app/module/charge/Purchase.h"

namespace app {

class ChargeHelper;
struct GoodsInfo;

class ChargeManager : public manager::BaseManager {
public:
    // The US cents of every purchase that was credited on this device.
    static constexpr std::string_view kTotalCentsKey = "RechargeCent";

    ChargeManager();
    ~ChargeManager();

    void init();
    // The callback is called once, when the purchase ends or is refused; never after a restart.
    void buy(int goodsId, BuyCallback callback);
    // The store's own price text on Android; otherwise, or when it has none, empty.
    std::string get_price_str(const std::string& sku) const;

    // All that follows the coins: the purchase total, the paying class and the logs.
    static void onBuySuccess(const GoodsInfo& goods, const OrderInfo& order);

private:
    void process_pending_order();

    std::unique_ptr<ChargeHelper> m_chargeHelper;
    int m_schedulerHandle = 0;
};

}  // namespace app
