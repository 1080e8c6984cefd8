// Invites the player, between two levels, to the daily challenge.
#pragma once

#include "app/ui/msgwnd/LevelPopupWnd.h"

namespace app {

class GameChallengeUnlockWnd : public LevelPopupWnd {
public:
    struct Params {
        Ref<GameWnd> screen;
    };

    explicit GameChallengeUnlockWnd(const Params& params);
};

}  // namespace app
