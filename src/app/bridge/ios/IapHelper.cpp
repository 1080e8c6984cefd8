/*
 * Reaches the iOS store through one native class with named arguments. Purchases and restores use
 * acknowledging callbacks, whose bool goes back to the native side and decides whether the
 * transaction is finished; the other replies are plain handles.
 */
#include "app/bridge/ios/IapHelper.h"

#include "app/bridge/Bridge.h"

namespace app::ios::IapHelper {
namespace {

constexpr bridge::IosClass kClass{"IAPHelper"};

}  // namespace

bool isAvailable() {
    // A failed call gives an empty optional, which never equals 1, and so counts as unavailable.
    return kClass.integer("IsProductAvailable") == 1;
}

bool buy(const std::string& sku, BuyReply reply, std::optional<std::int64_t> cent) {
    auto callback = bridge::acknowledging([reply = std::move(reply)](const std::vector<std::string>& texts) {
        // Only the first text is used, and the reply is called with "" when none came.
        return reply(texts.empty() ? "" : texts[0]);
    });
    bridge::IosClass::Args args{{"id", sku}, {"callback", std::move(callback)}};
    // The key is left out altogether when no price was given, rather than sent as 0.
    if (cent) args["cent"] = *cent;
    return kClass.call("buyRequest", args);
}

bool restore(RestoreReply reply) {
    auto callback = bridge::acknowledging([reply = std::move(reply)](const std::vector<std::string>& texts) {
        // Anything but exactly two texts is refused without calling the reply, so that transaction
        // stays unfinished.
        return texts.size() == 2 && reply(texts[0], texts[1]);
    });
    return kClass.call("checkRestore", {{"callback", std::move(callback)}});
}

bool iap_init(bridge::Reply callback) {
    return kClass.call("startup", {{"callback", bridge::handle(std::move(callback))}});
}

bool goods_init(const std::string& list, bridge::Reply callback) {
    return kClass.call("requestProductData",
                       {{"list", list}, {"callback", bridge::handle(std::move(callback))}});
}

bool restart() {
    return kClass.call(bridge::kRestartNotice);
}

void test_login() {
    iap_init(bridge::printing("store start"));
}

}  // namespace app::ios::IapHelper
