/*
 * Checks that game time neither drifts nor runs ahead of real time. The clock adds up frame
 * lengths, and the pacer says how many steps are due.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/FramePacer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;

TEST(Clock, AnHourOfFramesIsAnHour) {
    constexpr std::int64_t kStart = 1'800'000'000;
    Clock clock(kStart);
    for (int second = 1; second <= 3600; ++second) {
        // 1/60 has no exact binary form, so errors could add up over the 216,000 additions.
        for (int frame = 0; frame < 60; ++frame) clock.advance(kFrame);
        ASSERT_EQ(clock.seconds(), kStart + second);
    }
    EXPECT_NEAR(clock.now(), kStart + 3600, 0.001);
}

// The bounds here hold however busy the machine is.
TEST(FramePacer, TheGameNeverRunsFastAndWaitingCostsNoProcessorTime) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorAtStart = std::clock();
    FramePacer pacer(kFrame);
    // Ends after at least 13 steps. Even with the first due at once, twelve intervals remain,
    // which is 200 ms.
    for (int steps = 0; steps <= 12;) steps += pacer.waitForFrame();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);
    // Allows 50 ms of processor time, which a busy wait of 200 ms would exceed.
    EXPECT_LT(std::clock() - processorAtStart, CLOCKS_PER_SEC / 20);
}

TEST(FramePacer, ASlowFrameIsMadeUpForButALongStallIsNot) {
    FramePacer pacer(kFrame);
    std::this_thread::sleep_for(40ms);
    EXPECT_GE(pacer.waitForFrame(), 3);

    std::this_thread::sleep_for(300ms);
    const auto afterStall = std::chrono::steady_clock::now();
    EXPECT_EQ(pacer.waitForFrame(), FramePacer::kMaxSteps);
    // The 300 ms stall was 18 frames long. Had the steps above the limit been kept, these four
    // would come at once instead of over three intervals, or 50 ms.
    for (int steps = 0; steps < 4;) steps += pacer.waitForFrame();
    EXPECT_GE(std::chrono::steady_clock::now() - afterStall, 49ms);
}

}  // namespace
}  // namespace platform
