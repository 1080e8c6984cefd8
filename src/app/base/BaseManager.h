// The base of the long-lived managers, which exist from start-up to the next restart.
#pragma once

#include "platform/Lifetime.h"

namespace app::base {

class BaseManager {
protected:
    // Owns the manager's jobs, timers and listeners.
    const platform::Lifetime& lifetime() const { return lifetime_; }

private:
    platform::Lifetime lifetime_;
};

}  // namespace app::base
