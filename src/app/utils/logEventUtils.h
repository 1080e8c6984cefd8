// Tag events: analytics of one key and one value each, sent to the phone's utility class unless Global.DEBUG
// is on.
#pragma once

#include <string>

namespace app::logEventUtils {

void flurryLog(const std::string& tag, const std::string& key, const std::string& value);
// Names the player by the device's id, since the profile has none of its own.
void flurryLogNormal(const std::string& tag);
// Themes are counted in bands of ten, and the band is appended to the tag.
void flurryLogTheme(const std::string& tag, int themeId);
void flurryLogAd(const std::string& placement);
void flurryLogAdStart(const std::string& placement);

}  // namespace app::logEventUtils
