/*
 * Takes the game up and down, with a restart in two stages: `restart` only stops what is running
 * and ends the session, and `shutDown`, called between frames, frees the rest so that a new start
 * finds an empty registry.
 */
#include "app/GameStart.h"

#include <malloc.h>

#include "app/GameHook.h"
#include "app/Global.h"
#include "app/manager/SceneManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/network/NetworkManager.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app::GameStart {

void startup() {
    platform::log("======== Quembry starts up ========");
    doStart();
}

void doStart() {
    platform::log("======== Quembry creates its managers ========");
    GameHook();
    Global.gameState = GLOBAL_GAME_STATE::GAMING;
    Global.sceneMgr->enterScene();
}

void restart() {
    doClean();
    Director::get().events().removeAllListeners();
    // The ended session is the mark that `isRestartDue` reads.
    Global.session->end();
}

bool isRestartDue() {
    return !Global.session->alive();
}

void shutDown() {
    Director& director = Director::get();
    // The windows go first: they may still speak to the managers as they are destroyed.
    director.dropScenes();
    director.freeRemovedNodes();
    // Drops the managers and the configuration, and brings a new session, so that a restart is no
    // longer due.
    Global = GlobalTable();
    director.assets().purge();
    platform::System::get().audio().purge();
}

void exit() {
    Director::get().end();
}

void doClean() {
    platform::log("[GameStart] clean");
    // There is no scheduler before `GameHook` has run.
    if (Global.schedulerMgr) Global.schedulerMgr->doClean();
}

void clearMemory(bool isTextureOnly) {
    if (!isTextureOnly) malloc_trim(0);
    if (Global.config.DEBUG_MEM) {
        platform::log("[GameStart] memory in use: {:.2f} KB",
                      static_cast<double>(mallinfo2().uordblks) / 1024);
    }
}

void logout() {
    if (Global.networkMgr) Global.networkMgr->Logout();
}

}  // namespace app::GameStart
