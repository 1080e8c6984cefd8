// The game's table of timed jobs. One per-frame update runs every job whose interval of wall-clock time has
// passed; missed intervals are not made up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "platform/Lifetime.h"

namespace app {

class SchedulerManager {
public:
    // Given the frame's time in seconds and the wall clock in milliseconds.
    using Listener = std::function<void(double frameTime, std::int64_t nowMs)>;

    static constexpr int MAX_HANDLER_INDEX = 10'000'000;

    // Returns the job's handle, never 0. An interval of 0 is every frame. The job ends with its owner, and
    // one that is registered during a pass waits for the next.
    int registerJob(const platform::Lifetime& owner, Listener listener, std::int64_t intervalMs = 0,
                    bool isForever = false, bool notpause = false);
    void unregister(int handle);

    void start();
    void stop();
    // Drops the temporary jobs and pauses the others, but for those registered with `notpause`.
    void pauseAndPurge();
    void resume() { paused_ = false; }
    void doClean();

    static std::int64_t getTime();
    std::size_t jobCount() const { return jobs_.size(); }

private:
    enum class JOBTYPE { NOPAUSE_FOREVER = 1, FOREVER = 2, TMP = 3 };

    struct JobStruct {
        int scheduler_handler;
        JOBTYPE job_type;
        std::int64_t timeinterval;
        std::int64_t lastruntime;
        Listener listener;
        platform::Lifetime::Watch owner;
    };

    void update(double frameTime);
    bool isDue(const JobStruct& job, std::int64_t now) const;

    platform::Lifetime lifetime_;
    // Shared with the pass, so that a listener may remove any job, its own too.
    std::map<int, std::shared_ptr<JobStruct>> jobs_;
    std::vector<std::shared_ptr<JobStruct>> pass_;
    int lastHandle_ = 0;
    bool paused_ = false;
    engine::Scheduler::Handle update_ = 0;
};

}  // namespace app
