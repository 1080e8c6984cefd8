// Congratulates the player who has won the last level.
#pragma once

#include "app/base/PopupWnd.h"
#include "app/define/WndParams.h"

namespace app {

class GameAllCompleteWnd : public PopupWnd {
public:
    using Params = AllCompleteParams;

    explicit GameAllCompleteWnd(const Params& params);

    void onBackKey() override;

private:
    // Under it lies a finished level, so the only way on is to the lobby.
    bool inGame;
};

}  // namespace app
