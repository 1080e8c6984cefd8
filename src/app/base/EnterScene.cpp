/*
 * Builds the loading scene's two tagged layers, opens the loading window on entry and hides it by
 * the same name on exit.
 */
#include "app/base/EnterScene.h"

#include "app/Global.h"
#include "app/define/Layers.h"
#include "app/manager/PopWindowManager.h"

namespace app {

EnterScene::EnterScene() {
    setName(std::string(kName));
    add().setTag(MAINUI_LAYER);
    add().setTag(MSG_LAYER);
}

void EnterScene::onEnter() {
    Global.popwndMgr->open(WND_NAME::ENTER_GAME_WND);
}

void EnterScene::onExit() {
    Global.popwndMgr->hide(WND_NAME::ENTER_GAME_WND);
}

}  // namespace app
