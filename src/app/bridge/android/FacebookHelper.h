// Facebook on Android: log-in, events and sharing. Each function says whether its call could be made.
#pragma once

#include "app/bridge/Reply.h"

namespace app::android::FacebookHelper {

// The reply is "0" when the log-in failed.
bool login(bridge::Reply reply);
bool logout();
bool logEvent(const std::string& name);
bool logPurchase(const std::string& price, const std::string& currency);
bool share(bridge::Reply reply, const std::string& title, const std::string& imageUrl,
           const std::string& description, const std::string& actionType);
bool getFriendsInfo(bridge::Reply reply);
bool inviteFriends(bridge::Reply reply, const std::string& userId);
bool restart();

// For trying a port by hand.
void test_login();
void test_log();

}  // namespace app::android::FacebookHelper
