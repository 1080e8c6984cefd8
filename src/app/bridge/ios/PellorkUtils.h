// The utility class of iOS: tag events, mail and the device model. A failed call gives false or "".
#pragma once

#include "app/bridge/Reply.h"

namespace app::ios::PellorkUtils {

bool logEventWnd(const std::string& name);
bool logEventNew(const std::string& tag, const std::string& key, const std::string& value);
bool logEventTheme(const std::string& themeid);
bool logEventAds(const std::string& name);
bool emailUs(const std::string& openid, const std::string& userid);
std::string getCurrentDeviceModel();

}  // namespace app::ios::PellorkUtils
