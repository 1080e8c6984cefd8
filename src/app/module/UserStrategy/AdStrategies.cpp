/*
 * Moves players between the classes by holding their record against the thresholds in `condition`.
 * Each check makes at most one move, through `gotoStrategy`.
 */
#include "app/module/UserStrategy/AdStrategies.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/shop/ShopManager.h"
#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

std::int64_t timeInClass(const UserStrategyRecord& record) {
    // Without a start time this is 0, which exceeds no limit of 0 or more.
    return record.levelStart ? TimeTool::now() - *record.levelStart : 0;
}

bool isKeenNewcomer(const UserStrategyRecord& record, const ClassThresholds& condition) {
    const std::int64_t age = TimeTool::now() - record.firstLogin;
    const auto reached = [age](const ClassThresholds::Milestone& milestone, std::int64_t amount) {
        // Both bounds are inclusive, and one milestone reached in time is enough.
        return age <= milestone.within && amount >= milestone.amount;
    };
    return reached(condition.shopOpenings, userdata_util::get_int(ShopManager::kOpenTimesKey)) ||
           reached(condition.coinsSpent, userdata_util::get_int(profile_key::kCoinsSpent)) ||
           reached(condition.levelReached, Global.role->getLevel());
}

}  // namespace

void AdStrategy2::checkValid(const UserStrategyRecord& record) {
    // The time limit is tested first, so an overdue low spender becomes an advert user even when
    // also keen. Only players who started in this class can rise.
    if (timeInClass(record) > condition.longestAsLowSpender) {
        gotoStrategy(UserStrategy::USER_AD_ID);
    } else if (record.firstLevel == UserStrategy::USER_LOWIAP_ID && isKeenNewcomer(record, condition)) {
        gotoStrategy(UserStrategy::USER_HIGHIAP_ID);
    }
}

void AdStrategy3::checkValid(const UserStrategyRecord& record) {
    const std::int64_t time = timeInClass(record);
    // A player who entered at level 40 and is now at 42 has passed 2, which is idle only if
    // `idleLevels` is 3 or more.
    const int levelsPassed = Global.role->getLevel() - record.levelStartStage;
    const bool idle = time > condition.idleTime && levelsPassed < condition.idleLevels;
    if (idle || time > condition.longestAsHighSpender) gotoStrategy(UserStrategy::USER_LOWIAP_ID);
}

}  // namespace app
