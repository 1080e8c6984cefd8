#include "app/ui/msgwnd/GameReviveWnd.h"

#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"

namespace app {

GameReviveWnd::GameReviveWnd(const Params& params)
    : LevelPopupWnd("ui/game/GameRevive", params.screen),
      offer_(params.offer.value_or(ReviveOffer{Global.dataMgr->getLevelReviveInfo(1).info, 1})) {
    need<Label>(*this, "Text_Coin").setText(std::to_string(offer_.info.coin));
    need<Label>(*this, "Fnt_Num").setText(std::to_string(offer_.info.guesses));
    SimpleClicked(
        need<Widget>(*this, "Button_Continue"), [this] { buy(); }, kPressZoom);
    SimpleClicked(
        need<Widget>(*this, "Button_Close"), [this] { decline(); }, kPressZoom);
    PlaySound(Sound::ChallengeShowRevive);
}

void GameReviveWnd::buy() {
    if (!screen()) {
        onCloseWnd();
    } else if (Global.role->consumeCoin(offer_.info.coin)) {
        onCloseWnd();
        screen()->levelRevive(offer_.info.guesses, offer_.info.coin);
    } else {
        screen()->showShop();
    }
}

void GameReviveWnd::decline() {
    onCloseWnd();
    if (!screen()) return;
    const auto onAnswer = [level = screen(), guesses = offer_.info.guesses](bool watched) {
        if (!level) return;
        if (watched) {
            level->levelRevive(guesses, 0);
        } else {
            level->levelFailed();
        }
    };
    screen()->checkInspiringAdRevive(onAnswer, offer_.number);
}

}  // namespace app
