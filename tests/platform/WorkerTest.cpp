/*
 * Runs a job on a worker thread that lasts until it is told to stop, and checks that poll returns
 * at once, hands over the result a single time and reports an exception as false.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Worker.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace {

TEST(Worker, SlowWorkNeverHoldsUpThePollAndItsLogComesOnTheGamesThread) {
    LogCapture log;
    platform::Worker worker([](const std::stop_token& stop) -> bool {
        platform::log("working");
        eventually([&] { return stop.stop_requested(); });
        throw std::runtime_error("out of luck");
    });
    EXPECT_EQ(worker.poll(), std::nullopt);
    // The job may have logged already, but its lines are held back until the poll that gives the
    // result.
    EXPECT_THAT(log.lines, testing::IsEmpty());

    worker.stop();
    std::optional<bool> succeeded;
    ASSERT_TRUE(eventually([&] { return (succeeded = worker.poll()).has_value(); }));
    EXPECT_EQ(succeeded, false);
    EXPECT_THAT(log.lines, testing::ElementsAre("working", testing::HasSubstr("out of luck")));
    EXPECT_EQ(worker.poll(), std::nullopt);
}

}  // namespace
