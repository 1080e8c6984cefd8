// Counts the seconds that the player spends in the game each day.
#pragma once

#include <cstdint>
#include <optional>

#include "app/manager/BaseManager.h"

namespace app {

class HeartBeatManager : public manager::BaseManager {
public:
    HeartBeatManager();

    void logOnLineTime(std::int64_t seconds);
    // Stops the counting.
    void onClean() { counting_.end(); }
    void _update() {}

private:
    void onUpdate();
    void onEnterBackground();

    platform::Lifetime counting_;
    std::int64_t m_enterForegroundTick = 0;
    std::int64_t m_enterBackgroundTick = 0;
    std::optional<std::int64_t> lastLogTick;
};

}  // namespace app
