// The windows that the UI manager owns: the play screens, their pop-ups and the help page.
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/Layers.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/ui/ChallengeWnd.h"
#include "app/ui/EnterWnd.h"
#include "app/ui/GameWnd.h"
#include "app/ui/TutorialWnd.h"
#include "app/ui/WormWnd.h"
#include "app/ui/msgwnd/ChallengeAllCompleteWnd.h"
#include "app/ui/msgwnd/ChallengeRecordWnd.h"
#include "app/ui/msgwnd/ChallengeStartWnd.h"
#include "app/ui/msgwnd/FaqWnd.h"
#include "app/ui/msgwnd/GameAllCompleteWnd.h"
#include "app/ui/msgwnd/GameChallengeUnlockWnd.h"
#include "app/ui/msgwnd/GameFailedWnd.h"
#include "app/ui/msgwnd/GameReviveWnd.h"
#include "app/utils/UiHelpers.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr std::string_view kEnterWndRecord = "EnterWnd";

}  // namespace

// Registers one window class under a name. Both functions keep `name` as a view, and it is also
// the key in `wndData`, so its characters must outlive the manager. No `reopen` is given, so the
// arguments of a second opener are dropped.
template <class Wnd>
void UIManager::simpleSetWnd(std::string_view name, int layerTag) {
    const auto open = [this, name, layerTag](const WndArgs& args) {
        // The first opening creates the slot for this name; later ones use it again.
        return wndData[name].open<Wnd>(name, layerTag, args);
    };
    const auto close = [this, name](const WndArgs&) {
        // The window is closed before its textures are dropped, since it may draw with them until
        // then.
        wndData[name].close();
        clearTexture(name);
    };
    Global.popwndMgr->registFunc(name, {open, close});
}

// The window registry must exist before this runs. The layer matters: `mainScreen` looks for play
// screens in MAINUI_LAYER, and `closeAllWnd` empties MSG_LAYER, where the pop-ups go.
UIManager::UIManager() {
    simpleSetWnd<GameWnd>(WND_NAME::GAME_WND, MAINUI_LAYER);
    simpleSetWnd<TutorialWnd>(WND_NAME::TUTORIAL_WND, MAINUI_LAYER);
    simpleSetWnd<GameReviveWnd>(WND_NAME::GAME_REVIVE_WND, MSG_LAYER);
    simpleSetWnd<GameFailedWnd>(WND_NAME::GAME_FAILED_WND, MSG_LAYER);
    simpleSetWnd<GameAllCompleteWnd>(WND_NAME::GAME_ALLCOMPLETE_WND, MSG_LAYER);
    simpleSetWnd<GameChallengeUnlockWnd>(WND_NAME::GAME_CHALLENGE_UNLOCK_WND, MSG_LAYER);
    simpleSetWnd<ChallengeWnd>(WND_NAME::CHALLENGE_WND, MAINUI_LAYER);
    simpleSetWnd<ChallengeRecordWnd>(WND_NAME::CHALLENGE_RECORD_WND, MSG_LAYER);
    simpleSetWnd<ChallengeAllCompleteWnd>(WND_NAME::CHALLENGE_ALLCOMPLETE_WND, MSG_LAYER);
    simpleSetWnd<FaqWnd>(WND_NAME::FAQ_WND, MSG_LAYER);
    simpleSetWnd<WormWnd>(WND_NAME::CHALLENGE_WORM_WND, MAINUI_LAYER);
    simpleSetWnd<ChallengeStartWnd>(WND_NAME::CHALLENGE_START_WND, MSG_LAYER);
}

// Uses `find`, so asking for a window that was never opened adds no slot and gives null.
BaseWnd* UIManager::getWnd(std::string_view name) const {
    const auto slot = wndData.find(name);
    return slot == wndData.end() ? nullptr : slot->second.get();
}

GameWnd* UIManager::getGameWnd() const {
    // The first match in this order wins. A closed window gives null, which the cast passes on.
    for (const auto name : {WND_NAME::GAME_WND, WND_NAME::CHALLENGE_WND, WND_NAME::TUTORIAL_WND}) {
        if (auto* screen = dynamic_cast<GameWnd*>(getWnd(name))) return screen;
    }
    return nullptr;
}

void UIManager::openGameWnd() {
    // The last lesson is included: a player at level `kLastLesson` still gets the tutorial, one
    // level later the level screen.
    const bool isLesson = Global.role->getLevel() <= TutorialWnd::kLastLesson;
    setUpOrLeave(
        [isLesson] { Global.popwndMgr->open(isLesson ? WND_NAME::TUTORIAL_WND : WND_NAME::GAME_WND); });
}

void UIManager::openFaqWnd() {
    platform::System& system = platform::System::get();
    // On Windows the iOS help page is opened by the system instead of in a window; if the file is
    // not found, nothing opens.
    if (system.target() != platform::Target::Windows) {
        Global.popwndMgr->open(WND_NAME::FAQ_WND);
    } else if (const auto page = system.files().find(FaqWnd::firstPage(platform::Target::Ios))) {
        system.openUrl(*page);
    }
}

void UIManager::checkMsgClose(bool ignoreBlur) {
    if (!ignoreBlur) CloseBlur();
    // The play screen is told in either case, also when the blur is left alone.
    if (GameWnd* screen = getGameWnd()) screen->onMsgLayerClose();
}

void UIManager::_openEnterWnd() {
    // A second call while the overlay is up adds no other.
    if (!enterWnd_) enterWnd_ = Director::get().runningScene()->add<EnterWnd>();
}

void UIManager::_closeEnterWnd() {
    if (enterWnd_) enterWnd_->toDestory();
    // The overlay has no registered close function, so its textures are dropped here, even when no
    // overlay was open.
    clearTexture(kEnterWndRecord);
}

}  // namespace app
