// Says that the guesses have run out, and offers another try.
#pragma once

#include "app/ui/msgwnd/LevelPopupWnd.h"

namespace app {

class GameFailedWnd : public LevelPopupWnd {
public:
    struct Params {
        Ref<GameWnd> screen;
        // The daily challenge speaks of stages, and can also be left for the lobby.
        bool isChallenge = false;
    };

    explicit GameFailedWnd(const Params& params);
};

}  // namespace app
