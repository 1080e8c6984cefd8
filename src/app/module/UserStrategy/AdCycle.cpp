/*
 * Each cycle is three stored integers, two times in seconds and a count; a first time of 0 means
 * that no cycle is running.
 */
#include "app/module/UserStrategy/AdCycle.h"

#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"

namespace app {

using userdata_util::get_int;
using userdata_util::save_int;

void AdCycle::begin() const {
    if (get_int(firstTickKey) == 0) save_int(firstTickKey, TimeTool::now());
}

void AdCycle::count() const {
    userdata_util::add_int(timesKey, 1);
}

void AdCycle::startCoolDown() const {
    save_int(lastTickKey, TimeTool::now());
}

void AdCycle::reset() const {
    for (const auto key : {firstTickKey, timesKey, lastTickKey}) save_int(key, 0);
}

bool AdCycle::isOlderThan(int seconds) const {
    const std::int64_t first = get_int(firstTickKey);
    // A cycle that has not begun is never too old.
    return first != 0 && TimeTool::now() - first > seconds;
}

bool AdCycle::hasFewerThan(int adverts) const {
    return get_int(timesKey) < adverts;
}

bool AdCycle::hasCooledFor(int seconds) const {
    // After `reset` the last time is 0, so any ordinary cool-down has passed.
    return TimeTool::now() - get_int(lastTickKey) >= seconds;
}

}  // namespace app
