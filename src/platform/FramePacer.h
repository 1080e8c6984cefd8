// Keeps the main loop at its frame rate by sleeping, whatever the display's refresh rate. The game moves in
// fixed steps; on a machine too slow to draw each of them, several fall due in one frame.
#pragma once

#include <chrono>

namespace platform {

class FramePacer {
public:
    // After a longer stall the game carries on from where it was, and does not race to catch up.
    static constexpr int kMaxSteps = 6;

    // The length of a step in seconds. The first is due at once.
    explicit FramePacer(double interval);

    // Sleeps until the next step is due, and returns how many are: from 1 to kMaxSteps.
    int waitForFrame();
    // Forgets the time that has passed, after a pause.
    void reset();

private:
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point due_;
};

}  // namespace platform
