// Does slow work on files beside the game, and reports its result in a later frame.
#pragma once

#include <functional>
#include <memory>

#include "platform/Lifetime.h"
#include "platform/Worker.h"

namespace app {

class BackgroundJob {
public:
    // Earlier work is cancelled, and waited for.
    void start(platform::Worker::Work work, std::function<void(bool succeeded)> done = {});
    // Asks the work to stop, without waiting for it. Its result is never reported.
    void cancel();

private:
    platform::Lifetime polling_;
    std::unique_ptr<platform::Worker> worker_;
};

}  // namespace app
