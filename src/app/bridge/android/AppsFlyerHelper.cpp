/*
 * Sends install-attribution events to the Java class named in `kClass`. Both functions pass their
 * texts on in the order of their parameters, and return what the bridge reports about the call.
 */
#include "app/bridge/android/AppsFlyerHelper.h"

#include "app/bridge/Bridge.h"

namespace app::android::AppsFlyerHelper {
namespace {

constexpr bridge::AndroidClass kClass{"com/kelvory/lib/AppsFlyerHelper"};

}  // namespace

bool logEvent(const std::string& name) {
    return kClass.call("logEvent", {name});
}

bool logPurchase(const std::string& price, const std::string& currency, const std::string& sku) {
    return kClass.call("logPurchase", {price, currency, sku});
}

}  // namespace app::android::AppsFlyerHelper
