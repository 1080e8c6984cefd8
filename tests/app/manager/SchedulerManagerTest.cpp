/*
 * Checks when the scheduler runs its jobs, using a scheduler of the test's own that the game's
 * frames drive. Jobs belong to an owner, and ending the owner stops them.
 */
#include "app/manager/SchedulerManager.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

class Jobs : public GameTest {
protected:
    void SetUp() override {
        drive().start();
        scheduler.start();
        // A second start must not make jobs run twice; the exact counts below would show it.
        scheduler.start();
    }

    int count(int& runs, std::int64_t intervalMs, bool isForever = false, bool notpause = false) {
        return scheduler.registerJob(
            owner, [&runs](double, std::int64_t) { ++runs; }, intervalMs, isForever, notpause);
    }

    platform::Lifetime owner;
    SchedulerManager scheduler;
};

TEST_F(Jobs, AJobWaitsItsIntervalAndMissedOnesAreNotMadeUp) {
    int runs = 0;
    count(runs, 1000);
    drive().wait(0.95);
    EXPECT_EQ(runs, 0);
    drive().wait(0.1);
    EXPECT_EQ(runs, 1);
    // Thirty intervals pass while the game is away, yet only one more run follows.
    drive().away(30);
    drive().wait(0.9);
    EXPECT_EQ(runs, 2);
    owner.end();
    drive().wait(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(Jobs, AListenerMayAddAndRemoveJobs) {
    int outer = 0;
    int added = 0;
    int cancelled = 0;
    int handle = 0;
    handle = scheduler.registerJob(owner, [&](double, std::int64_t) {
        scheduler.unregister(handle);
        ++outer;
        count(added, 0);
        // The job is removed before its first frame, so cancelled stays at 0.
        scheduler.unregister(count(cancelled, 0));
    });
    drive().frame();
    EXPECT_EQ(added, 0);
    drive().frame();
    EXPECT_EQ(std::tie(outer, added, cancelled), std::tuple(1, 1, 0));
}

TEST_F(Jobs, APauseDropsTemporaryJobsAndHoldsLastingOnes) {
    int temporary = 0;
    int lasting = 0;
    int unpausable = 0;
    count(temporary, 0, false, true);
    count(lasting, 0, true);
    count(unpausable, 0, true, true);
    scheduler.pauseAndPurge();
    drive().frame();
    scheduler.resume();
    drive().frame();
    // The temporary job is dropped even though it ignores pauses; the unpausable one runs in both
    // frames.
    EXPECT_EQ(std::tie(temporary, lasting, unpausable), std::tuple(0, 1, 2));
}

}  // namespace
}  // namespace app
