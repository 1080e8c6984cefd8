/*
 * Jobs sit in a map under their handles, and `start` hooks `update` into the engine's scheduler to
 * run those that are due. A pass works on a copy of the list and looks each job up again before
 * running it, so listeners can add and remove jobs freely. A job's interval counts from its
 * registration.
 */
#include "app/manager/SchedulerManager.h"

#include "app/utils/math_util.h"
#include "engine/scene/Director.h"
#include "platform/Errors.h"
#include "platform/System.h"

namespace app {

int SchedulerManager::registerJob(const platform::Lifetime& owner, Listener listener, std::int64_t intervalMs,
                                  bool isForever, bool notpause) {
    JOBTYPE type = JOBTYPE::TMP;
    // `notpause` counts only together with `isForever`; a temporary job is purged either way.
    if (isForever) type = notpause ? JOBTYPE::NOPAUSE_FOREVER : JOBTYPE::FOREVER;
    do {
        // Handles run from 1 to the maximum and then start over, since 10,000,000 % 10,000,000 + 1
        // is 1; those in use are skipped.
        lastHandle_ = lastHandle_ % MAX_HANDLER_INDEX + 1;
    } while (jobs_.contains(lastHandle_));

    jobs_[lastHandle_] = std::make_shared<JobStruct>(
        JobStruct{lastHandle_, type, intervalMs, getTime(), std::move(listener), owner.watch()});
    return lastHandle_;
}

void SchedulerManager::unregister(int handle) {
    jobs_.erase(handle);
}

void SchedulerManager::start() {
    if (update_ != 0) return;
    update_ =
        engine::Director::get().scheduler().schedule(lifetime_, 0, [this](double time) { update(time); });
}

void SchedulerManager::stop() {
    // Zeroing the handle lets `start` schedule again.
    engine::Director::get().scheduler().unschedule(std::exchange(update_, 0));
}

void SchedulerManager::pauseAndPurge() {
    std::erase_if(jobs_, [](const auto& entry) { return entry.second->job_type == JOBTYPE::TMP; });
    paused_ = true;
}

void SchedulerManager::doClean() {
    stop();
    jobs_.clear();
    lastHandle_ = 0;
    paused_ = false;
    engine::Director::get().scheduler().setTimeScale(1);
}

std::int64_t SchedulerManager::getTime() {
    return math_util::getIntPart(platform::System::get().clock().now() * 1000);
}

void SchedulerManager::update(double frameTime) {
    const std::int64_t now = getTime();
    for (const auto& [handle, job] : jobs_) pass_.push_back(job);

    for (const auto& job : pass_) {
        const auto stored = jobs_.find(job->scheduler_handler);
        // The pointer is compared too, because after `doClean` a listener may register a new job
        // under an old handle within the same pass.
        if (stored == jobs_.end() || stored->second != job) continue;
        if (!job->owner.alive()) {
            jobs_.erase(stored);
        } else if (isDue(*job, now)) {
            // Set to now, not moved on by one interval: a 100 ms job that is reached after 350 ms
            // runs once.
            job->lastruntime = now;
            platform::guarded(job->listener, frameTime, now);
        }
    }
    pass_.clear();
}

bool SchedulerManager::isDue(const JobStruct& job, std::int64_t now) const {
    if (paused_ && job.job_type != JOBTYPE::NOPAUSE_FOREVER) return false;
    // A clock that was set back must not stall the job until it has caught up.
    return now - job.lastruntime >= job.timeinterval || now < job.lastruntime;
}

}  // namespace app
