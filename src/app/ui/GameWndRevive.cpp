// Running out of guesses: the revive for coins or for a video, and the failure.
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/define/AdType.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/GameWnd.h"
#include "app/ui/LevelKeys.h"
#include "app/ui/msgwnd/GameFailedWnd.h"
#include "app/ui/msgwnd/GameReviveWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/userdata_util.h"

namespace app {
namespace {

using namespace userdata_util;

constexpr double kOfferPause = 1;
constexpr int kLastReviveNumber = 999'999;

// All four conditions must hold: no challenge, a revive number within the limit, videos left for
// the day, and a user level other than USER_PAY_ID.
bool mayReviveForVideo(int reviveNumber) {
    return !Global.role->isChallenge && reviveNumber <= UserStrategy::getCurLevelReviveAdMaxLevel() &&
           get_int(profile_key::kDailyVideoRevives) < UserStrategy::getCurLevelReviveAdMaxTimes() &&
           UserStrategy::level() != UserStrategy::USER_PAY_ID;
}

}  // namespace

// The reduced count is saved in the same step, so reloading the level doesn't give the guess back.
void GameWnd::consumeGuess() {
    save_int(key_guess, --guessNum);
    updateUI();
}

// Not a plain getter: for a numbered row it moves the stored revive number on. Call it once per
// offer. With 2 stored, the offer carries 2 and 3 is saved for the next one.
ReviveOffer GameWnd::getReviveData() {
    const int number = get_int_within(level_key::kReviveNumber, 1, kLastReviveNumber, 1);
    const DataManager::ReviveRow row = Global.dataMgr->getLevelReviveInfo(number);
    if (row.numbered) save_int(level_key::kReviveNumber, number + 1);
    return {row.info, number};
}

void GameWnd::offerRevive() {
    // The offer is fetched while the callback is being made, so the number has moved on before the
    // pause begins, not when the window opens.
    afterOnBoard(kOfferPause, [this, offer = getReviveData()] {
        Global.popwndMgr->open(WND_NAME::GAME_REVIVE_WND, GameReviveWnd::Params{this, offer});
        onShowReviveWnd();
    });
}

// Answers through the callback: false at once if no video is ready or allowed, otherwise when the
// video offer ends. A missing video is logged only where the player would have been allowed to
// watch it.
void GameWnd::checkInspiringAdRevive(std::function<void(bool)> callback, std::optional<int> reviveNumber) {
    const bool ready = PlatformTool::isRewardedADReady(AD_TYPE::INSPIRING_AD);
    const bool allowed = mayReviveForVideo(reviveNumber.value_or(kLastReviveNumber));
    if (ready && allowed) {
        showReviveAd(std::move(callback));
    } else {
        callback(false);
    }
    if (allowed && !ready) logVideoMissing(VideoOffer::Revive);
}

void GameWnd::showReviveAd(std::function<void(bool)> callback) {
    // An offer that is still listed would swallow this one, and nobody would ever call back.
    if (Global.popwndMgr->isOpen(WND_NAME::INSPIRING_AD_BONUS_WND)) {
        callback(false);
        return;
    }
    const auto onEnd = [callback = std::move(callback)](bool watched) {
        // Only a watched video counts towards the daily limit, and it is counted before the
        // callback, which may already ask for the next offer.
        if (watched) add_int(profile_key::kDailyVideoRevives, 1);
        callback(watched);
    };
    Global.popwndMgr->open(
        WND_NAME::INSPIRING_AD_BONUS_WND,
        AdBonusParams{.type = AdBonusParams::Type::InspiringAdRetrieve, .callback = onEnd});
}

// The given guesses replace the old count and aren't added to it. They are saved before turnOver,
// so that what follows works with the new number.
void GameWnd::levelRevive(int guesses, int cost) {
    guessNum = guesses;
    save_int(key_guess, guessNum);
    turnOver(Outcome::Revive);
    onLevelRevive(cost);
    checkToShowLastWordEffect();
}

// Starts the same level again by running initData, without the pop-up chain or the log entry that
// nextLevel adds.
void GameWnd::resetLevel() {
    Global.uiMgr->setUpOrLeave([this] { initData(); });
}

void GameWnd::levelFailed() {
    Global.popwndMgr->open(WND_NAME::GAME_FAILED_WND, GameFailedWnd::Params{this, false});
}

}  // namespace app
