// The analytics events of the daily challenge.
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/ChallengeWnd.h"
#include "app/utils/PlatformTool.h"

namespace app {

using PlatformTool::logFacebookWithParams3;

// The level sent here is the stage of the day, not the player's level.
void ChallengeWnd::logEnterLevel() {
    logFacebookWithParams3("Brannow_DailyChallenge_LogIn", {{"Level", levelNum}});
}

void ChallengeWnd::logStageWon() const {
    // "Right" carries the guesses used in the stage, not a count of right answers.
    logFacebookWithParams3("Brannow_DailyChallenge_Right", {{"Level", levelNum}, {"Right", alreadyGuessNum}});
}

void ChallengeWnd::onillegalWord() {
    logFacebookWithParams3("Brannow_DailyChallenge_Wrong", {{"Level", levelNum}});
    // Not analytics: this override replaces the base handler, so the check has to be made here as
    // well.
    checkInspiringAd2Item();
}

void ChallengeWnd::onShowReviveWnd() {
    logFacebookWithParams3("Brannow_DailyChallenge_BuyShow", {{"Level", levelNum}});
}

// The price is not part of this event, whereas onLogUseItem sends its cost.
void ChallengeWnd::onLevelRevive(int /*cost*/) {
    logFacebookWithParams3("Brannow_DailyChallenge_BuyGuess", {{"Level", levelNum}});
}

void ChallengeWnd::onLogUseItem(int cost) {
    logFacebookWithParams3(
        "Brannow_Change_CostMoney",
        {{"Level", levelNum}, {"CostMoney", cost}, {"isFree", UserStrategy::getUserFreeType()}}, cost);
}

}  // namespace app
