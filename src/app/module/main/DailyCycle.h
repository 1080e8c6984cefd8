// A reward that can be taken once per local calendar day, in a cycle of seven. Only taking it moves the cycle
// on, so missed days neither break it nor pile up. It keeps nothing itself: its state is three stored keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace app {

class DailyCycle {
public:
    static constexpr int kDays = 7;

    constexpr DailyCycle(std::string_view timeKey, std::string_view dayKey, std::string_view waitingKey)
        : timeKey_(timeKey), dayKey_(dayKey), waitingKey_(waitingKey) {}

    // Makes the reward wait, at the very first check and on any day after the one it was last taken on.
    void checkNewDay() const;
    // The same for the reward's own window, which also starts a finished cycle over.
    void prepare() const;

    bool isWaiting() const;
    // The day to take next, from 1; kDays + 1 once the last has been taken.
    int nextDay() const;

    void markTaken(std::int64_t time) const;

private:
    std::string_view timeKey_;
    std::string_view dayKey_;
    std::string_view waitingKey_;
};

// Whether the player has come far enough for a daily reward, and for the reminder of it.
bool isDailyRewardUnlocked();

inline constexpr DailyCycle kWheelCycle{"LastWheelCollectTime", "WheelCollectDayNum",
                                        "WheelCollectRewardStatus"};
inline constexpr DailyCycle kBonusCycle{"LastCollectTime", "CollectDayNum", "CollectRewardStatus"};

}  // namespace app
