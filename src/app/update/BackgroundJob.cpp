#include "app/update/BackgroundJob.h"

#include "app/Global.h"
#include "app/manager/SchedulerManager.h"

namespace app {

void BackgroundJob::start(platform::Worker::Work work, std::function<void(bool)> done) {
    cancel();
    worker_.reset();
    worker_ = std::make_unique<platform::Worker>(std::move(work));
    auto poll = [this, done = std::move(done)](double, std::int64_t) {
        const std::optional<bool> succeeded = worker_->poll();
        if (!succeeded) return;
        polling_.renew();
        if (done) done(*succeeded);
    };
    Global.schedulerMgr->registerJob(polling_, std::move(poll), 0, /*isForever=*/true, /*notpause=*/true);
}

void BackgroundJob::cancel() {
    polling_.renew();
    if (worker_) worker_->stop();
}

}  // namespace app
