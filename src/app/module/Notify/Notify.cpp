/*
 * Reminders are kept under fixed ids, so each can be cancelled later without storing anything.
 * `renew` cancels the pending daily reminder and sends it afresh, which restarts its day.
 */
#include "app/module/Notify/Notify.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/module/main/DailyCycle.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"

namespace app::Notify {
namespace {

constexpr int Push_daily_bouns_id = 1001;
// The clues take the `pushPeriod` ids that follow it.
constexpr int push_daily_ans_id = 2001;
// The clue ids are therefore 2002 to 2031.
constexpr int pushPeriod = 30;
constexpr std::int64_t kDayMs = TimeTool::SEC_OF_DAY * 1000;

}  // namespace

void pushDailyBouns() {
    // With the switch off or the reward locked, a reminder that is already pending stays;
    // `cancelAll` removes it.
    if (!userdata_util::get_bool(kSwitchKey, true)) return;
    if (!isDailyRewardUnlocked()) return;
    PlatformTool::cancelNotification(Push_daily_bouns_id);
    PlatformTool::sendNotification(kDayMs, Push_daily_bouns_id, "Gift for you",
                                   "Time to collect your rewards, take it.");
}

void pushAnswer() {
    for (int clue = 1; clue <= pushPeriod; ++clue) PlatformTool::cancelNotification(push_daily_ans_id + clue);
}

void cancelAll() {
    PlatformTool::cancelNotification(Push_daily_bouns_id);
    pushAnswer();
}

void renew() {
    if (!Global.role->canOpenGame()) return;
    pushDailyBouns();
    pushAnswer();
}

void scheduleClues(std::string_view title, std::string_view message) {
    for (int clue = 1; clue <= pushPeriod; ++clue) {
        // Clue 1 comes after two days with id 2002, clue 30 after 31 days with id 2031.
        PlatformTool::sendNotification((clue + 1) * kDayMs, push_daily_ans_id + clue, std::string(title),
                                       std::string(message));
    }
}

}  // namespace app::Notify
