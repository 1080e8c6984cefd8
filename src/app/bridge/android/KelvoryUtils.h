// Android's utility class: package and device facts, tag events and a few services. A failed call gives
// false, 0 or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/bridge/Reply.h"

namespace app::android::KelvoryUtils {

struct Font {
    std::string name;
    std::string size;
};

// Package name, store link and optionally device name and host, as the fields of one record.
std::optional<std::string> get_package_name();
std::string getExternalFilesDir();
// The plug-in app that opened this one; "" for none.
std::string getOpenPluginName();
std::vector<std::string> getPluginId();
std::vector<Font> get_system_fonts();
// The first of the largest fonts, by name.
std::string get_biggest_font();
// In kilobytes.
std::int64_t get_free_space(const std::string& path);

bool logEventWnd(const std::string& name);
bool logEventNew(const std::string& tag, const std::string& key, const std::string& value);
bool logEventNew2(const std::string& tag, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2);
bool logEventTheme(const std::string& themeId);
bool logEventAds(const std::string& name);

bool show_toast(const std::string& text);
bool request_all_permission(bridge::Reply reply);
bool sendMailByIntent(const std::string& openId);
bool rateUs();
bool saveString(const std::string& key, const std::string& value);
std::string getDataString(const std::string& key, const std::string& fallback);

bool loadAd(const std::string& id, const std::string& type, const std::string& flavour, bridge::Reply reply);
bool showAd(bridge::Reply completed, bridge::Reply dismissed, const std::string& id);
bool isAdLoad(bridge::Reply reply);

}  // namespace app::android::KelvoryUtils
