#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "phone/Device.h"
#include "phone/Methods.h"

namespace phone {
namespace {

using enum ArgKind;
using Result = platform::NativeKind;
using Call = const Invocation&;
using Methods = std::vector<AndroidMethod>;

constexpr std::int64_t kFreeKilobytes = 8'000'000;

void logIn(Call call) {
    call.device.logIn(call.callback(0));
}

std::string bannerSize(Call call) {
    const auto& director = engine::Director::get();
    return fmt::format(R"({{"width":{:.0f},"height":{}}})",
                       director.screenSize().width * director.contentScaleFactor(),
                       call.device.switches.banner);
}

std::string savedString(Call call) {
    const auto saved = call.device.savedStrings.find(call.text(0));
    return saved != call.device.savedStrings.end() ? saved->second : call.text(1);
}

Methods platformTool() {
    return {
        {"getVersion", {}, gives(kAppVersion), Result::Text},
        {"getAppFlyData", {}, [](Call c) { return c.device.switches.attribution; }, Result::Text},
        {"logFacebookPurchase", {Text, Integer}},
        {"logBIPurchase", {Texts}},
        {"logEvent", {Text, Texts, Integer}},
        {"InitInterstitial"},
        {"isRewardedADReady", {Text}, [](Call c) { return c.device.adverts.hasVideo(); }, Result::Boolean},
        {"showRewardedVideo", {Callback, Text}, [](Call c) { c.device.adverts.showVideo(c.callback(0)); }},
        {"isInterstitialADReady",
         {Text},
         [](Call c) { return c.device.switches.interstitial; },
         Result::Boolean},
        {"showInterstitialAD", {Text}, [](Call c) { c.device.adverts.showInterstitial(); }},
        {"showADBar", {Text}, [](Call c) { c.device.adverts.showBanner(); }},
        {"hideADBar", {Text}, [](Call c) { c.device.adverts.hideBanner(); }},
        {"getADBarSize", {}, bannerSize, Result::Text},
    };
}

Methods notifications() {
    return {
        {"sendNotification", {Text, Integer, Integer, Text, Text, Text, Integer, Integer, Integer}},
        {"cancelNotification", {Integer}},
    };
}

Methods utilities() {
    const std::string packageFacts =
        fmt::format("{0}@@@https://store.example/apps/{0}@@@{1}@@@game.example", kPackageName, kDeviceName);
    return {
        {"get_package_name", {}, gives(packageFacts), Result::Text},
        {"getExternalFilesDir", {}, [](Call) { return phoneFolder() + "files"; }, Result::Text},
        {"getOpenPluginName", {}, gives(""), Result::Text},
        {"getPluginId", {}, gives(""), Result::Text},
        {"get_system_fonts", {}, gives("Sans@@@14###Serif@@@16###Mono@@@12"), Result::Text},
        {"get_free_space", {Text}, gives(kFreeKilobytes), Result::Integer},
        {"logEventWnd", {Text}},
        {"logEventNew", {Text, Text, Text}},
        {"logEventNew2", {Text, Text, Text, Text, Text}},
        {"logEventTheme", {Text}},
        {"logEventAds", {Text}},
        {"show_toast", {Text}},
        {"request_all_permission", {Callback}, answers(0, "1")},
        {"sendMailByIntent", {Text}},
        {"rateUs"},
        {"saveString", {Text, Text}, [](Call c) { c.device.savedStrings[c.text(0)] = c.text(1); }},
        {"getDataString", {Text, Text}, savedString, Result::Text},
        {"loadAd", {Text, Text, Text, Callback}, answers(3, "1")},
        {"showAd",
         {Callback, Callback, Text},
         [](Call c) { c.device.adverts.showVideo(c.callback(0), c.callback(1)); }},
        {"isAdLoad",
         {Callback},
         [](Call c) { c.device.replies.send(c.callback(0), c.device.adverts.hasVideo() ? "1" : "0"); }},
    };
}

Methods facebook() {
    return {
        {"login", {Callback}, logIn},
        {"logout"},
        {"logEvent", {Text}},
        {"logPurchase", {Text, Text}},
        {"share", {Callback, Text, Text, Text, Text}, answers(0, "1")},
        {"getFriendsInfo", {Callback}, answers(0, "")},
        {"sendEmailsToUser", {Callback, Text}, answers(0, "1")},
        {"onRestart"},
    };
}

Methods billing() {
    return {
        {"init_iap", {Callback, Text, Integer}, [](Call c) { c.device.androidStore.start(c.callback(0)); }},
        {"init_goods", {Text, Callback}, [](Call c) { c.device.androidStore.reportOwned(c.callback(1)); }},
        {"getPrice", {Text}, [](Call c) { return c.device.prices.text(c.text(0)); }, Result::Text},
        {"getPriceDetail", {Text}, [](Call c) { return c.device.prices.detail(c.text(0)); }, Result::Text},
        {"buy",
         {Text, Text, Callback},
         [](Call c) { c.device.androidStore.buy(c.text(0), c.text(1), c.callback(2)); }},
        {"consume",
         {Text, Callback},
         [](Call c) { c.device.androidStore.consume(c.text(0), c.callback(1)); }},
        {"queryInventory",
         {Text, Text},
         [](Call c) { return c.device.androidStore.query(c.text(0)); },
         Result::Text},
        {"login", {Callback}, logIn},
        {"logout"},
        {"onRestart"},
    };
}

}  // namespace

const Classes<AndroidMethod>& androidClasses() {
    static const Classes<AndroidMethod> classes{
        {"com/pellork/word/dremmet/PlatformTool", platformTool()},
        {"com/pellork/word/dremmet/notify/NotificationUtil", notifications()},
        {"com/kelvory/lib/KelvoryUtils", utilities()},
        {"com/kelvory/lib/FacebookHelper", facebook()},
        {"com/kelvory/lib/GoogleServiceHelper", billing()},
        {"com/kelvory/lib/AppsFlyerHelper", {{"logEvent", {Text}}, {"logPurchase", {Text, Text, Text}}}},
    };
    return classes;
}

}  // namespace phone
