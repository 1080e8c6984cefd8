#include "app/ui/msgwnd/GameAllCompleteWnd.h"

#include "app/Global.h"
#include "app/manager/UIManager.h"
#include "app/utils/UiHelpers.h"

namespace app {

GameAllCompleteWnd::GameAllCompleteWnd(const Params& params) : inGame(params.inGame) {
    buildPopup("ui/game/GameAllComplete", UIManager::getUIConfig().popupScale);
    const auto leave = [this] {
        if (inGame) {
            Global.uiMgr->switchTo(WND_NAME::MAIN_WND);
        } else {
            onCloseWnd();
        }
    };
    SimpleClicked(need<Widget>(*this, "Button_Ok"), leave, kPressZoom);
}

void GameAllCompleteWnd::onBackKey() {
    if (!inGame) onCloseWnd();
}

}  // namespace app
