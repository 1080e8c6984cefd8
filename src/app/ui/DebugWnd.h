// The developer panel, which lies over the game scene while Global.LEVEL_DEBUG is on. It jumps to a level,
// changes the coins, and shows the purchase total, the user class and which answer is in play.
#pragma once

#include "app/base/EngineNames.h"

namespace app {

class DebugWnd : public Layer {
public:
    DebugWnd();

private:
    void toggleOptions();
    void toggleInfo();
    void buildOptions();
    void buildInfo();
    void refreshInfo();

    // Each is built when it is first asked for.
    Panel* options_ = nullptr;
    Panel* info_ = nullptr;
};

}  // namespace app
