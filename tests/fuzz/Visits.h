// Walks through the screens that read a case's values, whatever state those leave the game in. Where the
// player would be stuck it throws a DriverError.
#pragma once

#include <string>

#include "driver/Driver.h"

namespace fuzz {

// From the loading screen to the lobby, through its pop-ups, and then to "level", "challenge", "shop" or
// "windows". Any other place is the lobby.
void visit(driver::Driver& game, const std::string& place);

}  // namespace fuzz
