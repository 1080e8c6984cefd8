#include "phone/Device.h"
#include "phone/Methods.h"

namespace phone {
namespace {

using enum ArgKind;
using enum IosParam::Use;
using platform::NativeTable;
using Call = const Invocation&;
using Methods = std::vector<IosMethod>;

const IosParam kCallback{"callback", Callback};
const IosParam kName{"name"};

// This bridge has no booleans.
std::int64_t flag(bool value) {
    return value ? 1 : 0;
}

Methods platformTool() {
    return {
        {"getVersion", {}, gives(NativeTable{{"version", kAppVersion}})},
        {"getAppFlyData",
         {},
         [](Call c) {
             return NativeTable{{"data", c.device.switches.attribution}};
         }},
        {"logPurchase", {{"contentId"}, {"cent", Integer}}},
        {"logBIPurchase",
         {{"channel"}, {"itemId"}, {"itemName"}, {"usdPrice"}, {"price"}, {"currency"}, {"orderId"}}},
        {"logEvent", {{"event"}, {"length", Integer}, {"key", Text, Numbered}, {"val", Text, Numbered}}},
        {"isRewardedADReady", {kName}, [](Call c) { return flag(c.device.adverts.hasVideo()); }},
        {"showRewardedAD", {kCallback, kName}, [](Call c) { c.device.adverts.showVideo(c.callback(0)); }},
        {"isInterstitialADReady", {kName}, [](Call c) { return flag(c.device.switches.interstitial); }},
        {"showInterstitialAD", {kName}, [](Call c) { c.device.adverts.showInterstitial(); }},
        {"showADBar", {kName}, [](Call c) { c.device.adverts.showBanner(); }},
        {"hideADBar", {kName}, [](Call c) { c.device.adverts.hideBanner(); }},
        {"getADBarSize", {}, [](Call c) { return std::int64_t{c.device.switches.banner}; }},
        {"sendNotification", {{"id"}, {"title"}, {"body"}, {"second", Integer}}},
        {"cancelNotificationWithID", {IosParam{"id"}}},
        {"cancelAllNotification"},
    };
}

Methods utilities() {
    return {
        {"logEventWnd", {kName}},
        {"logEventNew", {{"tag"}, {"key"}, {"value"}}},
        {"logEventTheme", {IosParam{"themeid"}}},
        {"logEventAds", {kName}},
        {"emailUs", {{"openid"}, {"userid"}}},
        {"getCurrentDeviceModel", {}, gives(kDeviceName)},
    };
}

Methods facebook() {
    return {
        {"login", {kCallback}, [](Call c) { c.device.logIn(c.callback(0)); }},
        {"logout"},
        {"logEvent", {IosParam{"eventName"}}},
        {"logPurchase", {{"price"}, {"currency"}}},
        {"share", {{"title"}, {"description"}, {"imageUrl"}, {"linkUrl"}, kCallback}, answers(4, "1")},
        {"getFriendsInfo", {kCallback}, answers(0, "")},
        {"inviteFriend", {kCallback, {"userid"}}, answers(0, "1")},
        {"onRestart"},
    };
}

Methods store() {
    const auto replyAvailability = [](std::size_t position) {
        return [position](Call c) {
            c.device.replies.send(c.callback(position), c.device.iosStore.isAvailable() ? "1" : "0");
        };
    };
    return {
        {"IsProductAvailable", {}, [](Call c) { return flag(c.device.iosStore.isAvailable()); }},
        {"buyRequest",
         {{"id"}, kCallback, {"cent", Integer, Optional}},
         [](Call c) { c.device.iosStore.buy(c.text(0), c.callback(1)); }},
        {"checkRestore", {kCallback}, [](Call c) { c.device.iosStore.restore(c.callback(0)); }},
        {"startup", {kCallback}, replyAvailability(0)},
        {"requestProductData", {{"list"}, kCallback}, replyAvailability(1)},
        {"onRestart"},
    };
}

}  // namespace

const Classes<IosMethod>& iosClasses() {
    static const Classes<IosMethod> classes{
        {"PlatformTool", platformTool()},
        {"PellorkUtils", utilities()},
        {"FacebookHelper", facebook()},
        {"IAPHelper", store()},
    };
    return classes;
}

}  // namespace phone
