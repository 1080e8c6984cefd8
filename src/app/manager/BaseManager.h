// The base of the managers that can be asked to clean up. Their lifetime cancels whatever they registered,
// which leaves `doClean` nothing to do.
#pragma once

#include "app/base/BaseManager.h"

namespace app::manager {

class BaseManager : public base::BaseManager {
public:
    void doClean() {}
};

}  // namespace app::manager
