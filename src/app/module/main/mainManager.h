// Owns the lobby and its windows.
#pragma once

#include "app/base/BaseManager.h"

namespace app {

class mainManager : public base::BaseManager {};

}  // namespace app
