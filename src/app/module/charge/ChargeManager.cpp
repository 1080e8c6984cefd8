#include "app/module/charge/ChargeManager.h"

namespace app {

void ChargeManager::init() {}

void ChargeManager::buy(int /*goodsId*/, BuyCallback callback) {
    callback(0, -2001);
}

std::string ChargeManager::get_price_str(const std::string& /*sku*/) const {
    return "";
}

}  // namespace app
