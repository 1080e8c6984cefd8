#include "app/ui/msgwnd/GameChallengeUnlockWnd.h"

#include "app/Global.h"
#include "app/define/WndName.h"

namespace app {

GameChallengeUnlockWnd::GameChallengeUnlockWnd(const Params& params)
    : LevelPopupWnd("ui/challenge/ChallengeUnlock", params.screen) {
    const auto accept = [] { Global.uiMgr->switchTo(WND_NAME::CHALLENGE_WND); };
    const auto later = [this] {
        onCloseWnd();
        if (screen()) screen()->nextLevel();
    };
    SimpleClicked(need<Widget>(*this, "Button_Yes"), accept, kPressZoom);
    SimpleClicked(need<Widget>(*this, "Button_Later"), later, kPressZoom);
}

}  // namespace app
