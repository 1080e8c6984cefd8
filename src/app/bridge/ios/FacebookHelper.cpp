/*
 * Forwards log-in, events, sharing and friends requests to one iOS class through `kClass`.
 * Arguments are named, so their keys, and not their order, must match what the native method
 * reads. Replies travel as handles under the key "callback", and the returned bool speaks of the
 * call, not of its outcome.
 */
#include "app/bridge/ios/FacebookHelper.h"

#include "app/bridge/Bridge.h"

namespace app::ios::FacebookHelper {
namespace {

constexpr bridge::IosClass kClass{"FacebookHelper"};

}  // namespace

// Moves the reply into a handle; the log-in's result arrives through it later.
bool login(bridge::Reply callback) {
    return kClass.call("login", {{"callback", bridge::handle(std::move(callback))}});
}

bool logout() {
    return kClass.call("logout");
}

bool logEvent(const std::string& eventName) {
    return kClass.call("logEvent", {{"eventName", eventName}});
}

bool logPurchase(const std::string& price, const std::string& currency) {
    return kClass.call("logPurchase", {{"price", price}, {"currency", currency}});
}

// The parameters are ordered differently from Android's `share`, and include a link where that one
// has an action type.
bool share(const std::string& title, const std::string& description, const std::string& imageUrl,
           const std::string& linkUrl, bridge::Reply callback) {
    return kClass.call("share", {{"title", title},
                                 {"description", description},
                                 {"imageUrl", imageUrl},
                                 {"linkUrl", linkUrl},
                                 {"callback", bridge::handle(std::move(callback))}});
}

bool getFriendsInfo(bridge::Reply callback) {
    return kClass.call("getFriendsInfo", {{"callback", bridge::handle(std::move(callback))}});
}

// The native method is named in the singular, and the key is "userid" in lower case; both must
// stay as they are.
bool inviteFriends(bridge::Reply callback, const std::string& userid) {
    return kClass.call("inviteFriend",
                       {{"callback", bridge::handle(std::move(callback))}, {"userid", userid}});
}

bool restart() {
    return kClass.call(bridge::kRestartNotice);
}

void test_login() {
    login(bridge::printing("Facebook log-in", logout));
}

void test_log() {
    logEvent("test");
    logPurchase("0.99", "USD");
}

}  // namespace app::ios::FacebookHelper
