// A player with one aim, to get on with the game, who can take over at any moment. It has taps alone (no back
// key, as on iOS), knows the answers, and relies on no coin, video or purchase.
#pragma once

#include <map>
#include <string>

#include "driver/Driver.h"

class Pathfinder {
public:
    explicit Pathfinder(driver::Driver& driver) : driver_(driver) {}

    // Wins a level or a stage of the challenge, and goes on until the next board or the lobby takes taps.
    // When no level is left, the lobby will do. Throws a DriverError when the game does not let it.
    void getOn();

    // Whether the lobby's level button is free, or a key that it tries begins a word.
    bool takesTaps();
    // The word that the board is waiting for; empty when there is none.
    std::string answer() const;
    // Where each letter of the keyboard can be tapped; empty while something covers it.
    std::map<char, engine::Vec2> keys() const;

private:
    bool typeAnswer();
    void tapWayOn();
    [[noreturn]] void giveUp() const;

    driver::Driver& driver_;
};
