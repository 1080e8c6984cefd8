/*
 * Tests the timers of the director's Scheduler and the listeners of its EventDispatcher. Both tie
 * a callback to a Lifetime and must stop calling it once that has ended, even in the middle of a
 * frame or a dispatch. Callbacks here cancel themselves, add others or throw, and the tests count
 * what was called and which faults were kept.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Timers : public EngineTest {
protected:
    Scheduler& scheduler = director.scheduler();
    Lifetime owner;
    int calls = 0;
};

TEST_F(Timers, ARepeatingTimerKeepsItsBeatAndDoesNotCatchUpAfterAStall) {
    double told = 0;
    // A beat of 0.04 s does not fall on frame borders, so the rest has to be carried over: 60 /
    // 0.04 gives exactly 1500 calls, and the seconds told add up to the time that passed.
    scheduler.schedule(owner, 0.04, [&](double seconds) {
        ++calls;
        told += seconds;
    });
    wait(60);
    EXPECT_EQ(calls, 1500);
    EXPECT_NEAR(told, 60, 1e-6);

    // One frame of ten seconds would hold 250 beats, but brings a single call, and the next step
    // does not make up for the others.
    director.step(10);
    step();
    EXPECT_EQ(calls, 1501);
}

TEST_F(Timers, TheTimeScaleSpeedsUpTimersAndActionsAlike) {
    scheduler.setTimeScale(2);
    scheduler.schedule(owner, 1, [this](double) { ++calls; });
    scene().after(1, [this] { ++calls; });
    // At double speed a second is over after 30 frames instead of 60, so 29 are just too few.
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, ATimerWhoseOwnerWentEarlierInTheFrameIsNotCalled) {
    Node& dialog = scene().add();
    scheduler.schedule(dialog.lifetime(), 0, [&](double) { dialog.removeFromParent(); });
    scheduler.schedule(dialog.lifetime(), 0, [this](double) { ++calls; });
    step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(Timers, ATimerMayCancelItselfAndStartOthersWhichWaitForTheNextFrame) {
    constexpr int kMany = 50;
    Scheduler::Handle self = 0;
    self = scheduler.schedule(owner, 0, [&](double) {
        // self is captured by reference, since the handle is known only when schedule returns.
        // Without cancelling, the second step would add another fifty timers and a second fault.
        scheduler.unschedule(self);
        for (int index = 0; index < kMany; ++index) scheduler.schedule(owner, 0, [this](double) { ++calls; });
        throw std::runtime_error("oops");
    });
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, kMany);
    EXPECT_EQ(takeFaults().size(), 1);
}

using Events = EngineTest;

TEST_F(Events, ListenersHearInOrderUntilTheirOwnerOrARestartRemovesThem) {
    EventDispatcher& events = director.events();
    Lifetime owner;
    Lifetime gone;
    std::vector<int> heard;
    events.addListener(owner, "wake", [] { throw std::runtime_error("oops"); });
    events.addListener(owner, "sleep", [&] { heard.push_back(0); });
    events.addListener(gone, "wake", [&] { heard.push_back(1); });
    events.addListener(owner, "wake", [&] { heard.push_back(2); });
    events.addListener(owner, "wake", [&] {
        // Listener 3 goes on running after its own removal, so its captures have to stay valid
        // until it returns. Listener 4 is no longer called, and the second dispatch finds nobody.
        events.removeAllListeners();
        heard.push_back(3);
    });
    events.addListener(owner, "wake", [&] { heard.push_back(4); });
    gone.end();

    events.dispatch("wake");
    events.dispatch("wake");
    EXPECT_THAT(heard, ElementsAre(2, 3));
    EXPECT_EQ(takeFaults().size(), 1);
}

}  // namespace
}  // namespace engine
