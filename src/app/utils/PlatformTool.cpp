/*
 * Routes calls to Android or iOS by asking for the platform target at run time. Android methods
 * take arguments by position and iOS methods take a table of named ones, so many functions here
 * build both forms. Event values become text in `textOf` before either layout is filled, and
 * attribution data goes through `attribution` before a campaign or channel is derived from it. The
 * analytics functions stop at `canLog`, which is false while DEBUG is on.
 */
#include "app/utils/PlatformTool.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Global.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/android/FacebookHelper.h"
#include "app/bridge/ios/FacebookHelper.h"
#include "app/utils/string_util.h"
#include "engine/scene/Director.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app::PlatformTool {
namespace {

constexpr auto kQuiet = bridge::OnFailure::KeepQuiet;
constexpr bridge::AndroidClass kAndroid{"com/pellork/word/dremmet/PlatformTool", kQuiet};
constexpr bridge::AndroidClass kNotifications{"com/pellork/word/dremmet/notify/NotificationUtil", kQuiet};
constexpr bridge::IosClass kIos{"PlatformTool", kQuiet};

constexpr const char* kNoCampaign = "petential";
constexpr const char* kDesktopSuccess = "1";

bool onAndroid() {
    return platform::System::get().target() == platform::Target::Android;
}

bool onIos() {
    return platform::System::get().target() == platform::Target::Ios;
}

std::string textOf(const EventValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return string_util::decimal(*real);
    // Whole numbers and reals have returned above, so only the string is left.
    return std::get<std::string>(value);
}

// One text of the attribution data; "" when the data or the field is of another form.
std::string attribution(const char* key) {
    const std::string data = getAppFlyData();
    platform::log("attribution: {}", data);
    // Empty or broken data gives a discarded value, whose `find` returns `end()`, so the check
    // below covers that case too.
    const auto object = nlohmann::json::parse(data, nullptr, false);
    const auto field = object.find(key);
    return field != object.end() && field->is_string() ? field->get<std::string>() : "";
}

// A campaign's name ends in the audience that it was aimed at: "spring-video-lowIAP".
std::string audienceOf(const std::string& campaign) {
    // The last dash counts, so "spring-video-lowIAP" gives "lowIAP". A name without a dash gives
    // nothing, and neither does one whose only dash comes first, such as "-lowIAP".
    const auto dash = campaign.rfind('-');
    if (dash == std::string::npos || dash == 0) return "";
    const std::string tail = campaign.substr(dash + 1);
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // A tail with any other character, such as "low_IAP", is dropped whole. After a trailing dash
    // the tail is empty and comes back as it is.
    return std::all_of(tail.begin(), tail.end(), isPlain) ? tail : "";
}

// A length that no banner can have counts as none: the keyboard gives up that much room.
float bannerSide(double pixels) {
    constexpr double kLongest = 8192;
    // The limit itself still counts: 8192 is kept, while 8193, 0 and negative lengths give 0.
    return pixels > 0 && pixels <= kLongest ? static_cast<float>(pixels) : 0;
}

bool isReady(const char* method, std::string_view placement) {
    if (onAndroid()) return kAndroid.isTrue(method, {std::string(placement)});
    // Only an answer of exactly 1 means ready. No answer is an empty optional, which is unequal to
    // 1 and so counts as not ready.
    if (onIos()) return kIos.integer(method, {{"name", std::string(placement)}}) == 1;
    // Ready on the desktop too, so that callers get as far as `showRewardedAD`, which answers
    // there at once.
    return true;
}

void callWithPlacement(const char* method, std::string_view placement) {
    if (onAndroid()) kAndroid.call(method, {std::string(placement)});
    if (onIos()) kIos.call(method, {{"name", std::string(placement)}});
}

void logAndroidEvent(const std::string& event, const EventParams& params, std::int64_t sum) {
    // Logged before the check, so with DEBUG on the event's name still shows up locally though
    // nothing is sent.
    platform::log("event: {}", event);
    if (!canLog()) return;
    std::vector<std::string> pairs;
    // Each pair travels as one string: "Level" with 12 becomes "Level@12".
    for (const auto& [key, value] : params) pairs.push_back(key + "@" + textOf(value));
    kAndroid.call("logEvent", {event, pairs, sum});
}

void logIosEvent(const std::string& event, const EventParams& params) {
    if (!canLog()) return;
    // The table is flat, with keys numbered from 1: two parameters give a length of 2 with key1,
    // val1, key2 and val2.
    bridge::IosClass::Args args{{"event", event}, {"length", static_cast<std::int64_t>(params.size())}};
    for (std::size_t i = 0; i < params.size(); ++i) {
        args[fmt::format("key{}", i + 1)] = params[i].first;
        args[fmt::format("val{}", i + 1)] = textOf(params[i].second);
    }
    kIos.call("logEvent", args);
}

}  // namespace

std::string getVersion() {
    if (onAndroid()) return kAndroid.text("getVersion").value_or("");
    if (onIos()) return kIos.field("getVersion", "version");
    return "win";
}

std::string getAppFlyData() {
    if (onAndroid()) return kAndroid.text("getAppFlyData").value_or("");
    if (onIos()) return kIos.field("getAppFlyData", "data");
    return "";
}

std::string getCampaign() {
    // The test campaign is taken whole, without the search for a last dash, so it has to be the
    // bare audience, such as "lowIAP". An empty one falls back like an empty audience.
    const std::string campaign = Global.DEBUG ? Global.TEST_CAMPAIGN : audienceOf(attribution("campaign"));
    return campaign.empty() ? kNoCampaign : campaign;
}

int getCampaignNum() {
    const std::string campaign = getCampaign();
    // High spenders give 3 and low spenders 1. Everything else gives 2, including unknown
    // audiences and the fallback of `getCampaign`.
    if (campaign == kHighSpenderCampaign) return 3;
    return campaign == kLowSpenderCampaign ? 1 : 2;
}

std::string getChannel() {
    std::string channel;
    if (onAndroid()) channel = "google";
    if (onIos()) channel = "appStore";
    // Comes after the store names because it overrides them: a non-organic install on Android
    // reports "AppFlyer" instead of "google".
    if (attribution("af_status") == "Non-organic") channel = "AppFlyer";
    platform::log("channel: {}", channel);
    return channel;
}

bool canLog() {
    return !Global.DEBUG;
}

// `sum` reaches Android alone; the iOS table has no entry for it.
void logFacebookWithParams3(std::string_view event, const EventParams& params, std::int64_t sum) {
    if (onAndroid()) logAndroidEvent(std::string(event), params, sum);
    if (onIos()) logIosEvent(std::string(event), params);
}

void logPurchase(const std::string& contentId, std::int64_t cents) {
    if (!canLog()) return;
    if (onAndroid()) kAndroid.call("logFacebookPurchase", {contentId, cents});
    if (onIos()) kIos.call("logPurchase", {{"contentId", contentId}, {"cent", cents}});
}

void logBIPurchase(const PurchaseLog& purchase) {
    if (!canLog()) return;
    // Android tells the values apart by position, so the order of these entries is part of that
    // call. An absent value must still keep its place: it goes as "" in the list and as "nil" in
    // the table.
    const std::pair<const char*, const std::optional<EventValue>&> fields[] = {
        {"channel", purchase.channel},   {"itemId", purchase.itemId}, {"itemName", purchase.itemName},
        {"usdPrice", purchase.usdPrice}, {"price", purchase.price},   {"currency", purchase.currency},
        {"orderId", purchase.orderId}};
    std::vector<std::string> list;
    bridge::IosClass::Args table;
    for (const auto& [name, value] : fields) {
        list.push_back(value ? textOf(*value) : "");
        table[name] = value ? textOf(*value) : "nil";
    }
    if (onAndroid()) kAndroid.call("logBIPurchase", {list});
    if (onIos()) kIos.call("logBIPurchase", table);
}

void logFacebook() {}

void initInterstitial() {
    if (onAndroid()) kAndroid.call("InitInterstitial");
}

bool isRewardedADReady(std::string_view placement) {
    return isReady("isRewardedADReady", placement);
}

void showRewardedAD(std::function<void(const std::string&)> earned, std::string_view placement) {
    const std::string name(placement);
    if (onAndroid()) {
        // The function moves into `bridge::handle`, and the handle goes to the native side in its
        // place. `earned` must not be used after that.
        kAndroid.call("showRewardedVideo", {bridge::handle(std::move(earned)), name});
    } else if (onIos()) {
        kIos.call("showRewardedAD", {{"callback", bridge::handle(std::move(earned))}, {"name", name}});
    } else {
        // Here `earned` runs inside this call, so a caller has to finish its own preparations
        // before asking for the video.
        earned(kDesktopSuccess);
    }
}

bool isInterstitialADReady(std::string_view placement) {
    return isReady("isInterstitialADReady", placement);
}

void showInterstitialAD(std::string_view placement) {
    callWithPlacement("showInterstitialAD", placement);
}

void showADBar(std::string_view placement) {
    callWithPlacement("showADBar", placement);
}

void hideADBar(std::string_view placement) {
    callWithPlacement("hideADBar", placement);
}

engine::Size getADBarSize() {
    if (onIos()) {
        // iOS answers with a single number, taken as the height; the width is the screen's. No
        // answer gives a height of 0.
        return {engine::screenSize().width,
                bannerSide(static_cast<double>(kIos.integer("getADBarSize").value_or(0)))};
    }
    if (!onAndroid()) return {};
    // Android answers with both sides as a JSON object. No answer becomes "", which parses to a
    // discarded value, so both sides come out as 0.
    const auto size = nlohmann::json::parse(kAndroid.text("getADBarSize").value_or(""), nullptr, false);
    const auto side = [&size](const char* key) {
        const auto field = size.find(key);
        return field != size.end() && field->is_number() ? bannerSide(field->get<double>()) : 0;
    };
    return {side("width"), side("height")};
}

void loginFaceBook(std::function<void(const std::string&)> reply) {
    if (onAndroid()) {
        android::FacebookHelper::login(std::move(reply));
    } else if (onIos()) {
        ios::FacebookHelper::login(std::move(reply));
    } else {
        reply(kDesktopSuccess);
    }
}

void logoutFaceBook() {
    if (onAndroid()) android::FacebookHelper::logout();
    if (onIos()) ios::FacebookHelper::logout();
}

void sendNotification(std::int64_t delayMs, int id, const std::string& title, const std::string& message) {
    if (onAndroid()) {
        constexpr std::int64_t kShownSeconds = 10;
        constexpr const char* kTicker = "1";
        constexpr std::int64_t kSound = 1;
        constexpr std::int64_t kVibrate = 0;
        constexpr std::int64_t kLights = 0;
        platform::log("sendNotification {} {} {} {}", delayMs, id, title, message);
        // The native method takes these by position, so their order must stay. The delay goes as
        // text in milliseconds, the id as a number.
        kNotifications.call("sendNotification", {std::to_string(delayMs), kShownSeconds, id, title, message,
                                                 kTicker, kSound, kVibrate, kLights});
    }
    if (onIos()) {
        // Whole seconds, with the rest cut off: 90500 ms becomes 90, and anything under 1000 ms
        // becomes 0.
        const std::int64_t second = delayMs / 1000;
        kIos.call("sendNotification",
                  {{"id", std::to_string(id)}, {"title", title}, {"body", message}, {"second", second}});
    }
}

void cancelNotification(int id) {
    if (onAndroid()) {
        platform::log("cancelNotification {}", id);
        kNotifications.call("cancelNotification", {id});
    }
    // The id goes as text, in the same form that `sendNotification` gave it, so that both name the
    // same notification.
    if (onIos()) kIos.call("cancelNotificationWithID", {{"id", std::to_string(id)}});
}

void cancelAllNotification() {
    if (onIos()) kIos.call("cancelAllNotification");
}

}  // namespace app::PlatformTool
