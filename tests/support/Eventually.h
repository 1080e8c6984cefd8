// Waits for what another thread or the network brings about.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Asks again and again, and says whether the condition came to hold. The limit is only there to end a test
// that has failed.
inline bool eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
