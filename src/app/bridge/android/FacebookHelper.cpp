/*
 * Forwards log-in, events, sharing and friends requests to one Java class through `kClass`.
 * Requests with an answer turn their `Reply` into a handle that travels among the arguments, so
 * the returned bool speaks of the call, while the outcome comes later through the reply.
 */
#include "app/bridge/android/FacebookHelper.h"

#include "app/bridge/Bridge.h"

namespace app::android::FacebookHelper {
namespace {

constexpr bridge::AndroidClass kClass{"com/kelvory/lib/FacebookHelper"};

}  // namespace

// Takes the reply by value and moves it into the handle.
bool login(bridge::Reply reply) {
    return kClass.call("login", {bridge::handle(std::move(reply))});
}

bool logout() {
    return kClass.call("logout");
}

bool logEvent(const std::string& name) {
    return kClass.call("logEvent", {name});
}

bool logPurchase(const std::string& price, const std::string& currency) {
    return kClass.call("logPurchase", {price, currency});
}

// The arguments go by position, with the reply's handle first.
bool share(bridge::Reply reply, const std::string& title, const std::string& imageUrl,
           const std::string& description, const std::string& actionType) {
    return kClass.call("share", {bridge::handle(std::move(reply)), title, imageUrl, description, actionType});
}

bool getFriendsInfo(bridge::Reply reply) {
    return kClass.call("getFriendsInfo", {bridge::handle(std::move(reply))});
}

// The Java method has a different name from this function.
bool inviteFriends(bridge::Reply reply, const std::string& userId) {
    return kClass.call("sendEmailsToUser", {bridge::handle(std::move(reply)), userId});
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

}  // namespace app::android::FacebookHelper
