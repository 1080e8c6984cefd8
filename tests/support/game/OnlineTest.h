// The fixture of tests in which the game talks to a real server.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/game/GameTest.h"

class OnlineTest : public GameTest {
protected:
    // Runs frames while the game's clock stands still, so that nothing times out however slow the machine is.
    // Says whether the condition came to hold.
    [[nodiscard]] bool pump(const std::function<bool()>& condition);
    // One frame, that much later by the game's clock.
    void leap(double seconds);

    // Every file under a folder of the writable path, by its path from there.
    std::map<std::string, std::string> filesIn(const std::string& path) const;
};
