// The two tables behind the user classes, read once until the next restart.
#pragma once

#include <memory>
#include <vector>

#include "app/module/UserStrategy/UserClassData.h"

namespace app {

// When a player changes class: the ten rows of data/user_config.json, in their order. Times are seconds.
struct ClassThresholds {
    // Something that a newcomer may reach within a time of the first start.
    struct Milestone {
        int within = 0;
        int amount = 0;
    };

    // A high spender stays longer than `idleTime` only by passing `idleLevels`.
    int idleTime = 0;
    int idleLevels = 0;
    int longestAsHighSpender = 0;
    int longestAsLowSpender = 0;
    // Any one makes a high spender of a player who began as a low one.
    Milestone shopOpenings;
    Milestone coinsSpent;
    Milestone levelReached;
};

std::shared_ptr<const ClassThresholds> classThresholds();
// Always the four classes, in the order of their ids.
std::shared_ptr<const std::vector<UserClassData>> userClasses();

}  // namespace app
