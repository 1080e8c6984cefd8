// A plain overlay that says that something is loading. The game's start has a screen of its own,
// EnterGameWnd.
#pragma once

#include "app/base/BaseWnd.h"

namespace app {

class EnterWnd : public BaseWnd {
public:
    EnterWnd();
};

}  // namespace app
