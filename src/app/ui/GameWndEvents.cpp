// What the level screen tells analytics. Some events say "level" and others "Level"; their readers rely on
// it.
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/ui/GameWnd.h"
#include "app/utils/Analytics.h"
#include "app/utils/PlatformTool.h"
#include "app/utils/TimeTool.h"

namespace app {

using PlatformTool::logFacebookWithParams3;

void GameWnd::logEnterLevel() {
    logFacebookWithParams3("Brannow_LevelIn", {{"Level", Global.role->getLevel()}});
}

void GameWnd::onChangeDict() {
    // The revive count belongs to one word, so it starts again with the next.
    continueBuyTimes = 0;
    logFacebookWithParams3("Brannow_Word", {{"Level", levelNum}, {"Word", storedAnswerIndex()}});
}

// Reached from checkWord() for a guess that the dictionary knows but that is not the answer.
void GameWnd::onlegalWord() {
    logFacebookWithParams3("Brannow_complete_Right",
                           {{"level", Global.role->getLevel()}, {"Word", storedAnswerIndex()}});
}

void GameWnd::countNonWord() {
    ++illegalCountBeforeAd;
    // Here wrongTime is a pointer to a member of statistics_, so each item has a counter of its
    // own. logUseItem() clears just the one of the item used: after 4 non-words, using one item
    // reports 4, and the others still stand at 4.
    for (const ItemButton* item : items_) ++(statistics_.*item->wrongTime);
}

void GameWnd::onillegalWord() {
    logFacebookWithParams3("Brannow_complete_Wrong",
                           {{"level", Global.role->getLevel()}, {"Word", storedAnswerIndex()}});
    // Tests illegalCountBeforeAd, so countNonWord() has to run before this.
    checkInspiringAd2Item();
}

void GameWnd::onShowReviveWnd() {
    logFacebookWithParams3("Brannow_GameBuy_Show", {{"Level", levelNum}});
}

void GameWnd::onLevelRevive(int cost) {
    // A free revive sends no event and does not raise the count.
    if (cost == 0) return;
    // Looks up the revive about to be counted, hence the + 1. If the first three are numbered,
    // they send 1, 2 and 3; the fourth leaves the count at 3 and sends the text "3+", as do those
    // after it while the lookup stays unnumbered.
    const bool numbered = Global.dataMgr->getLevelReviveInfo(continueBuyTimes + 1).numbered;
    const EventValue time =
        numbered ? EventValue(++continueBuyTimes) : std::to_string(continueBuyTimes) + "+";
    logFacebookWithParams3("Brannow_GameBuy_Buy", {{"Level", levelNum},
                                                   {"time", time},
                                                   {"Word", storedAnswerIndex()},
                                                   {"isFree", UserStrategy::getUserFreeType()}});
    onLogUseItem(cost);
}

void GameWnd::logUseItem(bool fromStock, const ItemButton& item) {
    const int price = Global.dataMgr->getItemCoin(item.id);
    // The price counts as spent for an item from stock too; fromStock changes nothing but the
    // "type" field. logComplete() later reports this sum as CostMoney.
    statistics_.consumeCoinOnSingleLevel += price;
    // Reads and clears in one step, so the event carries the non-words since this item was last
    // used, or since the counter was last reset.
    const int nonWords = std::exchange(statistics_.*item.wrongTime, 0);
    const ChallengeLogData challenge = GetChallengeLogData();
    logFacebookWithParams3("Brannow_" + item.name, {{"Level", Global.role->getLevel()},
                                                    {"type", fromStock ? "free" : "cost"},
                                                    {"WrongTime", nonWords},
                                                    {"Change", challenge.change},
                                                    {"ChangeLv", challenge.stage},
                                                    {"Green", std::ssize(statistics_.greenMap)},
                                                    {"Orange", std::ssize(statistics_.orangeMap)},
                                                    {"isFree", UserStrategy::getUserFreeType()},
                                                    {"Word", storedAnswerIndex()}});
    onLogUseItem(price);
}

void GameWnd::logComplete() const {
    const int level = Global.role->getLevel();
    const int isFree = UserStrategy::getUserFreeType();
    const std::int64_t spent = statistics_.consumeCoinOnSingleLevel;
    std::int64_t wealth = Global.role->getCoin();
    for (const ItemButton* item : items_) {
        // Items in stock are valued at their coin price: 200 coins, 2 items at 50 and 1 at 80 make
        // 380.
        wealth += Global.role->getItem(item->id) * Global.dataMgr->getItemCoin(item->id);
    }

    // The four events share the level read above. The two about money also pass their amount as a
    // separate last argument, besides the field of the same value.
    logFacebookWithParams3("Brannow_Level", {{"level", level}});
    logFacebookWithParams3("Brannow_Player_Money", {{"level", level}, {"money", wealth}, {"isFree", isFree}},
                           wealth);
    logFacebookWithParams3("Brannow_Player_CostMoney",
                           {{"level", level}, {"CostMoney", spent}, {"isFree", isFree}}, spent);
    logFacebookWithParams3("Brannow_PlayTime",
                           {{"level", level}, {"Time", TimeTool::now() - startLevelTick}});
}

}  // namespace app
