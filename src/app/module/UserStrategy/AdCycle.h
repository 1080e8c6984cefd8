// How many adverts of one kind the player has had, and when. A cycle runs from its first advert, by the wall
// clock, also while the game is closed. It lives in the key-value store, so all the classes share it.
#pragma once

#include <string_view>

namespace app {

struct AdCycle {
    // Starts the cycle unless it is running.
    void begin() const;
    void count() const;
    void startCoolDown() const;
    void reset() const;

    bool isOlderThan(int seconds) const;
    bool hasFewerThan(int adverts) const;
    bool hasCooledFor(int seconds) const;

    std::string_view firstTickKey;
    std::string_view timesKey;
    std::string_view lastTickKey;
};

inline constexpr AdCycle kVideoCycle{"Daily_first_watch_inspiringAD_tick", "Daily_watch_inspiringAD_times",
                                     "Daily_last_watch_inspiringAD_tick"};
inline constexpr AdCycle kInterstitialCycle{"Daily_first_watch_insertAD_tick", "Daily_watch_insertAD_times",
                                            "Daily_last_watch_insertAD_tick"};

}  // namespace app
