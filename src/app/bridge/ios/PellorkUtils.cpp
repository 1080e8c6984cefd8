/*
 * Sends tag events and mail requests to one iOS class, and reads the device model from it.
 * Arguments are named, so the keys must match the native side letter for letter. No function takes
 * a reply: each gives its result at once.
 */
#include "app/bridge/ios/PellorkUtils.h"

#include "app/bridge/Bridge.h"

namespace app::ios::PellorkUtils {
namespace {

constexpr bridge::IosClass kClass{"PellorkUtils"};

}  // namespace

bool logEventWnd(const std::string& name) {
    return kClass.call("logEventWnd", {{"name", name}});
}

bool logEventNew(const std::string& tag, const std::string& key, const std::string& value) {
    return kClass.call("logEventNew", {{"tag", tag}, {"key", key}, {"value", value}});
}

// The key is "themeid", all in lower case, unlike the spelling of the parameter on Android.
bool logEventTheme(const std::string& themeid) {
    return kClass.call("logEventTheme", {{"themeid", themeid}});
}

bool logEventAds(const std::string& name) {
    return kClass.call("logEventAds", {{"name", name}});
}

bool emailUs(const std::string& openid, const std::string& userid) {
    return kClass.call("emailUs", {{"openid", openid}, {"userid", userid}});
}

// A failed call gives "", which a caller should expect as a possible model.
std::string getCurrentDeviceModel() {
    return kClass.text("getCurrentDeviceModel").value_or("");
}

}  // namespace app::ios::PellorkUtils
