// Events for Android's install attribution. Each function says whether its call could be made.
#pragma once

#include "app/bridge/Reply.h"

namespace app::android::AppsFlyerHelper {

bool logEvent(const std::string& name);
bool logPurchase(const std::string& price, const std::string& currency, const std::string& sku);

}  // namespace app::android::AppsFlyerHelper
