// The one facade over the phone's native side: version, attribution, analytics, adverts, log-in and local
// notifications. On the desktop its operations do nothing, or report success at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace app {

using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// One purchase, as the revenue log takes it.
struct PurchaseLog {
    std::optional<EventValue> channel, itemId, itemName, usdPrice, price, currency, orderId;
};

namespace PlatformTool {

// The install campaigns that the game tells apart.
inline constexpr std::string_view kLowSpenderCampaign = "lowIAP";
inline constexpr std::string_view kHighSpenderCampaign = "highIAP";

std::string getVersion();
std::string getAppFlyData();
std::string getCampaign();
int getCampaignNum();
std::string getChannel();

bool canLog();
void logFacebookWithParams3(std::string_view event, const EventParams& params, std::int64_t sum = 0);
void logPurchase(const std::string& contentId, std::int64_t cents);
void logBIPurchase(const PurchaseLog& purchase);
void logFacebook();

void initInterstitial();
bool isRewardedADReady(std::string_view placement);
// `earned` is called once the reward is earned, and never after a restart.
void showRewardedAD(std::function<void(const std::string&)> earned, std::string_view placement);
bool isInterstitialADReady(std::string_view placement);
void showInterstitialAD(std::string_view placement);
void showADBar(std::string_view placement);
void hideADBar(std::string_view placement);
// In pixels.
engine::Size getADBarSize();

// The reply is "0" when the log-in failed. It never comes after a restart.
void loginFaceBook(std::function<void(const std::string&)> reply);
void logoutFaceBook();

void sendNotification(std::int64_t delayMs, int id, const std::string& title, const std::string& message);
void cancelNotification(int id);
void cancelAllNotification();

}  // namespace PlatformTool
}  // namespace app
