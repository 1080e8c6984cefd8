/*
 * Adds played seconds to a stored total: a fixed ten at each beat, and on entering the background
 * the time since the last beat. The job and both listeners are tied to counting_, so ending it
 * stops them together.
 */
#include "app/manager/HeartBeatManager.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/SchedulerManager.h"
#include "app/utils/TimeTool.h"
#include "app/utils/userdata_util.h"
#include "engine/scene/Director.h"

namespace app {
namespace {

constexpr std::int64_t kBeatSeconds = 10;

}  // namespace

HeartBeatManager::HeartBeatManager() {
    Global.schedulerMgr->registerJob(
        counting_, [this](double, std::int64_t) { onUpdate(); }, kBeatSeconds * 1000);
    Global.schedulerMgr->start();

    engine::EventDispatcher& events = engine::Director::get().events();
    events.addListener(counting_, engine::kEnterBackgroundEvent, [this] { onEnterBackground(); });
    events.addListener(counting_, engine::kEnterForegroundEvent,
                       [this] { m_enterForegroundTick = TimeTool::now(); });
}

void HeartBeatManager::logOnLineTime(std::int64_t seconds) {
    userdata_util::add_int(profile_key::kDailyPlayTime, seconds);
}

void HeartBeatManager::onUpdate() {
    logOnLineTime(kBeatSeconds);
    lastLogTick = TimeTool::now();
}

void HeartBeatManager::onEnterBackground() {
    m_enterBackgroundTick = TimeTool::now();
    // A beat at 100 and the background at 107 give 7. Before the first beat the time is subtracted
    // from itself, which gives 0, and nothing is added.
    const std::int64_t sinceBeat = m_enterBackgroundTick - lastLogTick.value_or(m_enterBackgroundTick);
    if (!lastLogTick) lastLogTick = m_enterBackgroundTick;
    if (sinceBeat > 0) logOnLineTime(sinceBeat);
}

}  // namespace app
