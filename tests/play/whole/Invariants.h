// What must hold between any two frames, whatever the player and the phone have done.
#pragma once

#include "driver/Driver.h"

// Fails the running test for each that does not.
void checkInvariants(driver::Driver& driver);
