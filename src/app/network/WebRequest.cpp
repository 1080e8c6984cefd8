/*
 * Runs one HTTP transfer from a scheduler job that polls it until it yields a response or stays
 * quiet too long, and then hands `done` the outcome. Job and transfer begin and end together:
 * `start` cancels the old pair before it makes a new one.
 */
#include "app/network/WebRequest.h"

#include <algorithm>

#include "app/Global.h"
#include "app/manager/SchedulerManager.h"
#include "platform/System.h"

namespace app {
namespace {

double now() {
    return platform::System::get().clock().now();
}

}  // namespace

void WebRequest::start(platform::HttpRequest request, Done done, double timeOut, Progress progress) {
    cancel();
    transfer_ = std::make_unique<platform::HttpTransfer>(std::move(request));
    lastProgress_ = {};
    lastHeard_ = now();
    auto step = [this, timeOut, done = std::move(done), progress = std::move(progress)](
                    double, std::int64_t) { poll(timeOut, done, progress); };
    Global.schedulerMgr->registerJob(polling_, std::move(step), 0, /*isForever=*/true, /*notpause=*/true);
}

void WebRequest::cancel() {
    polling_.renew();
    transfer_.reset();
}

void WebRequest::poll(double timeOut, const Done& done, const Progress& progress) {
    std::optional<platform::HttpResponse> response = transfer_->poll();
    if (!response && transfer_->progress() != lastProgress_) {
        lastProgress_ = transfer_->progress();
        lastHeard_ = now();
        // The callback may cancel or replace the transfer, so nothing here is used after it.
        if (progress) progress(lastProgress_);
        return;
    }
    // The clock may have been set back.
    lastHeard_ = std::min(lastHeard_, now());
    if (!response && now() - lastHeard_ <= timeOut) return;
    // Comes before `done`, which may start the next request; afterwards it would cancel that one.
    cancel();
    done(response ? std::move(*response) : platform::HttpTransfer::timedOut());
}

}  // namespace app
