/*
 * Sends analytics events to the utility class of the platform. The other helpers shape their
 * arguments and end in `flurryLog`, the one place that checks `canLog` and picks the bridge. On a
 * target other than Android, iOS or Mac it sends nothing.
 */
#include "app/utils/logEventUtils.h"

#include <fmt/core.h>

#include "app/bridge/android/KelvoryUtils.h"
#include "app/bridge/ios/PellorkUtils.h"
#include "app/utils/PlatformTool.h"
#include "platform/NativeSide.h"
#include "platform/System.h"

namespace app::logEventUtils {

void flurryLog(const std::string& tag, const std::string& key, const std::string& value) {
    using platform::Target;
    if (!PlatformTool::canLog()) return;
    const Target target = platform::System::get().target();
    if (target == Target::Android) android::KelvoryUtils::logEventNew(tag, key, value);
    if (target == Target::Ios || target == Target::Mac) ios::PellorkUtils::logEventNew(tag, key, value);
}

void flurryLogNormal(const std::string& tag) {
    const auto* native = platform::System::get().native();
    flurryLog(tag, "User_Id", native ? native->deviceId() : "");
}

void flurryLogTheme(const std::string& tag, int themeId) {
    // Rounds the last two digits up to a ten: 1021 to 1030 give 30, while 1100 gives 0.
    const int band = (themeId % 100 + 9) / 10 * 10;
    flurryLog(fmt::format("{}_{}", tag, band), "Theme", std::to_string(themeId));
}

void flurryLogAd(const std::string& placement) {
    // Two events: one under the placement's own tag, and one under a tag that all placements
    // share.
    flurryLogNormal(placement);
    flurryLog("rewardvideo_success", "Type", placement);
}

void flurryLogAdStart(const std::string& placement) {
    flurryLogNormal(placement);
    flurryLog("rewardvideo_start", "Type", placement);
}

}  // namespace app::logEventUtils
