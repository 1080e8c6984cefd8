// The level screen.
#pragma once

#include "app/base/BaseWnd.h"

namespace app {

class GameWnd : public ScreenWnd {
public:
    void onMsgLayerClose() {}
    void checkADState() {}
    std::string getGameMusic() const { return std::string(Music::Lobby); }
};

}  // namespace app
