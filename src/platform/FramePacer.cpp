#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {

using std::chrono::steady_clock;

FramePacer::FramePacer(double interval)
    : interval_(std::chrono::round<steady_clock::duration>(std::chrono::duration<double>(interval))),
      due_(steady_clock::now()) {}

int FramePacer::waitForFrame() {
    std::this_thread::sleep_until(due_);
    const auto steps = 1 + (steady_clock::now() - due_) / interval_;
    // Counted from when it was due and not from now, so that oversleeping never adds up.
    due_ += steps * interval_;
    return static_cast<int>(std::min<steady_clock::rep>(steps, kMaxSteps));
}

void FramePacer::reset() {
    due_ = steady_clock::now();
}

}  // namespace platform
