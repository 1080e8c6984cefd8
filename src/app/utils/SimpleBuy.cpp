/*
 * Passes the purchase to `chargeMgr` and reduces its result to a bool, handing the error code on
 * unchanged.
 */
#include "app/utils/SimpleBuy.h"

#include "app/Global.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/shop/ShopWndData.h"
#include "platform/Log.h"

namespace app {

void SimpleBuy(const GoodsInfo& goods, std::function<void(bool, std::optional<int>)> callback) {
    Global.chargeMgr->buy(
        goods.goods_id, [callback = std::move(callback)](int result, std::optional<int> code) {
            if (result == BuyResult::kNotBought)
                platform::log("SimpleBuy: not bought, error code {}", code ? std::to_string(*code) : "none");
            // A result that is neither of these two also arrives as false, but without a log line.
            callback(result == BuyResult::kCredited, code);
        });
}

}  // namespace app
