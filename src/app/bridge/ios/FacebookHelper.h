// Facebook on iOS: log-in, events and sharing. Each function says whether its call could be made.
#pragma once

#include "app/bridge/Reply.h"

namespace app::ios::FacebookHelper {

// The reply is "0" when the log-in failed.
bool login(bridge::Reply callback);
bool logout();
bool logEvent(const std::string& eventName);
bool logPurchase(const std::string& price, const std::string& currency);
bool share(const std::string& title, const std::string& description, const std::string& imageUrl,
           const std::string& linkUrl, bridge::Reply callback);
bool getFriendsInfo(bridge::Reply callback);
bool inviteFriends(bridge::Reply callback, const std::string& userid);
bool restart();

// For trying a port by hand.
void test_login();
void test_log();

}  // namespace app::ios::FacebookHelper
