/*
 * Fills the registry with new managers, on the first start and again after each restart, and sets
 * the scheduler going once they are in place.
 */
#include "app/GameHook.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/manager/DialogManager.h"
#include "app/manager/HeartBeatManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/entergame/EnterGameManager.h"
#include "app/module/main/mainManager.h"
#include "app/module/shop/ShopManager.h"
#include "app/update/HotUpdate.h"
#include "app/utils/music_util.h"

namespace app {

// The order matters: the profile reads the tables, and the later managers register windows and jobs as they
// are built.
void GameHook() {
    Global.dataMgr = std::make_shared<DataManager>();
    UserStrategy::readTables();
    Global.role = std::make_shared<Role>();
    // Called once the role is in the registry, so that code which reaches it through `Global.role`
    // finds it.
    Global.role->checkDaily();
    Global.popwndMgr = std::make_shared<PopWindowManager>();
    Global.sceneMgr = std::make_shared<SceneManager>();
    Global.schedulerMgr = std::make_shared<SchedulerManager>();
    Global.uiMgr = std::make_shared<UIManager>();
    Global.enterMgr = std::make_shared<EnterGameManager>();
    Global.mainMgr = std::make_shared<mainManager>();
    Global.shopMgr = std::make_shared<ShopManager>();
    Global.heartBeatManager = std::make_shared<HeartBeatManager>();
    Global.chargeMgr = std::make_shared<ChargeManager>();
    Global.dialogMgr = std::make_shared<DialogManager>();
    Global.musicMgr = std::make_shared<music_util>();
    // Stays null with updates off, so its users have to check it. The switch is final by now, as
    // `MyApp::run` loads the configuration before it starts the managers.
    if (Global.config.NEED_UPDATE) Global.hotUpdate = std::make_shared<HotUpdate>();
    // Last, so that the scheduler does not start before the managers exist.
    Global.schedulerMgr->start();
}

}  // namespace app
