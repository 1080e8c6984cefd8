/*
 * Wraps one Java utility class. Events and requests are plain calls whose bool tells whether they
 * could be made, while the getters read a result at once and replace a failed call with an empty
 * or zero value. Lists arrive as one text, which is cut at the separators from Reply.h; permission
 * and advert calls answer later through replies sent as handles.
 */
#include "app/bridge/android/KelvoryUtils.h"

#include <cstdlib>

#include "app/bridge/Bridge.h"
#include "app/utils/string_util.h"
#include "platform/Log.h"

namespace app::android::KelvoryUtils {
namespace {

constexpr bridge::AndroidClass kClass{"com/kelvory/lib/KelvoryUtils"};

}  // namespace

std::optional<std::string> get_package_name() {
    return kClass.text("get_package_name");
}

std::string getExternalFilesDir() {
    return kClass.text("getExternalFilesDir").value_or("");
}

std::string getOpenPluginName() {
    return kClass.text("getOpenPluginName").value_or("");
}

// An empty text becomes an empty list without being split, so a failed call and a device without
// plug-ins both give no ids.
std::vector<std::string> getPluginId() {
    const std::string ids = kClass.text("getPluginId").value_or("");
    return ids.empty() ? std::vector<std::string>() : string_util::split(ids, bridge::kRecordSeparator);
}

std::vector<Font> get_system_fonts() {
    const std::string records = kClass.text("get_system_fonts").value_or("");
    std::vector<Font> fonts;
    // Each record must be a name and a size: "A@@@120###B" gives one font, A with size "120",
    // because B has no second field. The same test drops whatever an empty text splits into.
    for (const auto& record : string_util::split(records, bridge::kRecordSeparator)) {
        const auto fields = string_util::split(record, bridge::kFieldSeparator);
        if (fields.size() == 2) fonts.push_back({fields[0], fields[1]});
    }
    return fonts;
}

// Compares the sizes as numbers, since they arrive as texts and "90" would otherwise beat "120".
// The result is "" when no font has a size above 0.
std::string get_biggest_font() {
    std::string biggest;
    double biggestSize = 0;
    for (const Font& font : get_system_fonts()) {
        // A text that does not start with a number gives 0, and so can never win.
        const double size = std::strtod(font.size.c_str(), nullptr);
        // The strict comparison keeps the first of equals: with sizes 10, 30 and 30, the second
        // font is returned.
        if (size > biggestSize) {
            biggest = font.name;
            biggestSize = size;
        }
    }
    platform::log("biggest font: {}", biggest);
    return biggest;
}

// 0 stands both for a full disk and for a failed call.
std::int64_t get_free_space(const std::string& path) {
    return kClass.integer("get_free_space", {path}).value_or(0);
}

bool logEventWnd(const std::string& name) {
    return kClass.call("logEventWnd", {name});
}

bool logEventNew(const std::string& tag, const std::string& key, const std::string& value) {
    return kClass.call("logEventNew", {tag, key, value});
}

bool logEventNew2(const std::string& tag, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2) {
    return kClass.call("logEventNew2", {tag, key1, value1, key2, value2});
}

bool logEventTheme(const std::string& themeId) {
    return kClass.call("logEventTheme", {themeId});
}

bool logEventAds(const std::string& name) {
    return kClass.call("logEventAds", {name});
}

bool show_toast(const std::string& text) {
    return kClass.call("show_toast", {text});
}

bool request_all_permission(bridge::Reply reply) {
    return kClass.call("request_all_permission", {bridge::handle(std::move(reply))});
}

bool sendMailByIntent(const std::string& openId) {
    return kClass.call("sendMailByIntent", {openId});
}

bool rateUs() {
    return kClass.call("rateUs");
}

bool saveString(const std::string& key, const std::string& value) {
    return kClass.call("saveString", {key, value});
}

// The fallback is sent along for the native side to use; if the call itself fails, the result is
// "" and not the fallback.
std::string getDataString(const std::string& key, const std::string& fallback) {
    return kClass.text("getDataString", {key, fallback}).value_or("");
}

bool loadAd(const std::string& id, const std::string& type, const std::string& flavour, bridge::Reply reply) {
    return kClass.call("loadAd", {id, type, flavour, bridge::handle(std::move(reply))});
}

// The two handles go by position, completed before dismissed; swapping them would call the wrong
// reply.
bool showAd(bridge::Reply completed, bridge::Reply dismissed, const std::string& id) {
    return kClass.call("showAd",
                       {bridge::handle(std::move(completed)), bridge::handle(std::move(dismissed)), id});
}

// The bool tells only whether the question could be asked; the answer comes through the reply.
bool isAdLoad(bridge::Reply reply) {
    return kClass.call("isAdLoad", {bridge::handle(std::move(reply))});
}

}  // namespace app::android::KelvoryUtils
