/*
 * Drives the screen between start and login as a state machine that a scheduled job polls. Opening
 * the window sets Update; the next tick starts the update and waits in Updating until finishUpdate
 * moves on to UpdateFinish; the tick after that enters LogIn, removes the job and tells the
 * window. Meanwhile the update reports progress, dialogs and stalls, and the player can go on
 * without it by way of giveUp. The window may be closed at any of these points, so each use checks
 * for it.
 */
#include "app/module/entergame/EnterGameManager.h"

#include "app/Global.h"
#include "app/define/Layers.h"
#include "app/manager/DialogManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/SchedulerManager.h"
#include "app/manager/UIManager.h"
#include "app/module/entergame/EnterGameWnd.h"
#include "app/update/HotUpdate.h"
#include "engine/render/Assets.h"
#include "platform/Log.h"

namespace app {

namespace {

using WND_NAME::ENTER_GAME_WND;

void playWithoutUpdate() {
    Global.hotUpdate->giveUp();
}

}  // namespace

EnterGameManager::EnterGameManager() {
    Global.popwndMgr->registFunc(ENTER_GAME_WND, {[this](const WndArgs&) { return _openEnterGameWnd(); },
                                                  [this](const WndArgs&) { _closeEnterGameWnd(); }});
}

void EnterGameManager::startEnterGame() {
    Global.popwndMgr->open(ENTER_GAME_WND);
}

BaseWnd* EnterGameManager::_openEnterGameWnd() {
    // Registered under the window's name, by which _closeEnterGameWnd clears them again.
    Global.uiMgr->pushTexture(ENTER_GAME_WND, EnterGameWnd::kBackdrop);
    Global.uiMgr->pushPlist(ENTER_GAME_WND, EnterGameWnd::kSheet);
    BaseWnd* wnd = m_entergamewnd.open<EnterGameWnd>(ENTER_GAME_WND, MAINUI_LAYER);
    m_percent = 0;
    m_enterstate = EnterGameState_Update;
    // Opening again while the job still runs must not add a second one; the reset state alone
    // makes the running job start the update anew.
    if (m_schedulerHandle == 0) {
        m_schedulerHandle =
            Global.schedulerMgr->registerJob(lifetime(), [this](double, std::int64_t) { onUpdate(); });
    }
    platform::log("{}", Director::get().assets().summary());
    return wnd;
}

void EnterGameManager::_closeEnterGameWnd() {
    if (m_entergamewnd.close()) Global.uiMgr->clearTexture(ENTER_GAME_WND);
    platform::log("{}", Director::get().assets().summary());
}

EnterGameWnd* EnterGameManager::window() const {
    return static_cast<EnterGameWnd*>(m_entergamewnd.get());
}

void EnterGameManager::onUpdate() {
    // In Updating the job waits for finishUpdate, and after LogIn nothing is left to do. Leaving
    // before the log also keeps it from being written on every tick.
    if (m_enterstate == EnterGameState_Updating || m_enterstate == EnterGameState_LogIn) return;
    platform::log("EnterGameManager: state {}", static_cast<int>(m_enterstate));
    if (m_enterstate == EnterGameState_Update) {
        update();
        return;
    }
    // The update step is over, and there is nothing to preload.
    if (window() != nullptr) window()->setLoadingBarVisible(true);
    m_enterstate = EnterGameState_LogIn;
    onEnterGameFinish();
}

void EnterGameManager::update() {
    m_percent = 0;
    checkUpdateState();
    // Set before runUpdate, because finishUpdate acts only in this state. Set afterwards, it would
    // overwrite the result of an update that ended within the call, and the job would wait for
    // ever.
    m_enterstate = EnterGameState_Updating;
    offerSkip(Global.config.NEED_UPDATE);
    runUpdate();
}

void EnterGameManager::finishUpdate() {
    offerSkip(false);
    // A finish that comes in any other state, such as after login has begun, does not move the
    // state back.
    if (m_enterstate == EnterGameState_Updating) m_enterstate = EnterGameState_UpdateFinish;
}

void EnterGameManager::showDialog(DialogParams params) {
    offerSkip(false);
    // The caller's yesFun is moved into the new one before being replaced. The skip comes back
    // before goOn runs, so that if goOn ends the update at once, the withdrawal in finishUpdate
    // has the last word.
    params.yesFun = [this, goOn = std::move(params.yesFun)] {
        offerSkip(true);
        goOn();
    };
    params.clsFun = playWithoutUpdate;
    Global.dialogMgr->CreatUpdateVersion(params);
}

void EnterGameManager::showReconnectDialog() {
    offerSkip(false);
    const auto tryAgain = [this] {
        // update offers the skip according to this flag, so a retry always comes with a way out.
        Global.config.NEED_UPDATE = true;
        update();
    };
    Global.dialogMgr->CreatDialog({.type = DialogParams::kRetryUpdate,
                                   .yesFun = tryAgain,
                                   .noFun = playWithoutUpdate,
                                   .clsFun = playWithoutUpdate});
}

void EnterGameManager::onUpdateProgress(double percent) {
    if (window() != nullptr) window()->setLoadingBarVisible(true);
    setEnterPercent(percent);
}

// The theme list and the video are not worth a question.
void EnterGameManager::onUpdateStalled(bool missedPatch) {
    if (missedPatch) {
        showReconnectDialog();
    } else {
        playWithoutUpdate();
    }
}

void EnterGameManager::offerSkip(bool offered) {
    if (window() == nullptr) return;
    // The old offer goes first in either case, so offering twice does not leave two.
    window()->withdrawSkip();
    if (offered) window()->offerSkip(playWithoutUpdate);
}

void EnterGameManager::checkUpdateState() {
    loadEnterGameSet(0);
    setEnterText(" ");
}

void EnterGameManager::onEnterGameFinish() {
    // Back to 0, so that opening the window again registers a new job.
    Global.schedulerMgr->unregister(std::exchange(m_schedulerHandle, 0));
    loadEnterGameSet(0);
    setEnterText("Loading...");
    if (window() != nullptr) window()->onHotUpdateFinish();
}

void EnterGameManager::setEnterPercent(double percent) {
    // The cast cuts off the fraction: 99.9 shows as 99%, and 100% appears only at 100.
    m_percent = static_cast<int>(percent);
    loadEnterGameSet(m_percent);
    setEnterText(fmt::format("Update:{}%", m_percent));
}

void EnterGameManager::setEnterText(std::string_view text) {
    if (window() != nullptr) window()->setText(text);
}

void EnterGameManager::loadEnterGameSet(int percent) {
    if (window() != nullptr) window()->setLoadingPercent(percent);
}

void EnterGameManager::loadEnterGameEnd() {
    loadEnterGameSet(100);
}

}  // namespace app
