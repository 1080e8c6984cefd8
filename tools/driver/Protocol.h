// The driver's line protocol: one JSON command in, one JSON reply out (docs/driver.md).
#pragma once

#include <string>

#include "driver/Driver.h"

namespace driver {

// Carries the command out. Whatever goes wrong is told in the reply, but for a platform::StartError.
std::string answer(Driver& driver, const std::string& line);

// The reply to a command that failed.
std::string failure(Driver& driver, const std::string& error);

}  // namespace driver
