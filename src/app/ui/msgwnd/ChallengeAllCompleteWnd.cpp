#include "app/ui/msgwnd/ChallengeAllCompleteWnd.h"

#include "app/Global.h"
#include "app/define/WndName.h"
#include "app/manager/UIManager.h"
#include "app/utils/UiHelpers.h"

namespace app {

ChallengeAllCompleteWnd::ChallengeAllCompleteWnd() {
    const Node& ui = buildPopup("ui/challenge/ChallengeAllComplete", UIManager::getUIConfig().popupScale);
    SimpleClicked(
        need<Widget>(ui, "Button_Ok"), [] { Global.uiMgr->switchTo(WND_NAME::MAIN_WND); }, kPressZoom);
}

}  // namespace app
