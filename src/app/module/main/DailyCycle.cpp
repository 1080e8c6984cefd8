/*
 * Decides from the stored time, day and flag whether a reward is due. checkNewDay only ever raises
 * the flag; markTaken lowers it, stores the time and moves the day on.
 */
#include "app/module/main/DailyCycle.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"

namespace app {

using namespace userdata_util;

void DailyCycle::checkNewDay() const {
    const std::int64_t now = TimeTool::now();
    const std::int64_t last = get_int(timeKey_);
    if (last <= 0) {
        save_int(timeKey_, now);
        save_int(dayKey_, 1);
        save_bool(waitingKey_, true);
    } else if (now > last && TimeTool::dateNumber(now) > TimeTool::dateNumber(last)) {
        // Taken at 23:59 and checked at 00:01, the reward waits again; a clock set back raises
        // nothing.
        save_bool(waitingKey_, true);
    }
}

void DailyCycle::prepare() const {
    checkNewDay();
    // Day 8 stays until a reward waits, so a finished cycle still shows as finished that day.
    if (isWaiting() && nextDay() > kDays) save_int(dayKey_, 1);
}

bool DailyCycle::isWaiting() const {
    return get_bool(waitingKey_);
}

int DailyCycle::nextDay() const {
    return get_int_within(dayKey_, 1, kDays + 1, 1);
}

void DailyCycle::markTaken(std::int64_t time) const {
    save_bool(waitingKey_, false);
    save_int(timeKey_, time);
    save_int(dayKey_, nextDay() + 1);
}

bool isDailyRewardUnlocked() {
    return Global.role->getLevel() > Global.dataMgr->getCommonConfigValueByKey(CommonKey::WheelLevel);
}

}  // namespace app
