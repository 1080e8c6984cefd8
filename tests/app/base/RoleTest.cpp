/*
 * Checks what the player's role does with coins, item stock and the challenge lock. Each test
 * seeds a player and boots before using Global, then writes saved values or moves the clock to set
 * up its case.
 */
#include "app/Global.h"
#include "app/base/Role.h"
#include "app/manager/DataManager.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

using namespace testing;
using Profile = GameTest;

TEST_F(Profile, AnItemIsPaidFromStockThenWithCoinsAndNeverOnCredit) {
    seedPlayer(5);
    boot();
    const int price = Global.dataMgr->getItemCoin(ITEM_TYPE::HINT);
    store("coin", price);
    store("item_30201", 1);

    // Stock pays first and leaves the coins alone, the next hint takes the whole price, and the
    // third is refused at a balance of 0.
    EXPECT_THAT(Global.role->consumeItem(ITEM_TYPE::HINT), FieldsAre(true, true));
    EXPECT_EQ(coins(), price);
    EXPECT_THAT(Global.role->consumeItem(ITEM_TYPE::HINT), FieldsAre(true, false));
    EXPECT_THAT(Global.role->consumeItem(ITEM_TYPE::HINT), FieldsAre(false, false));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(storedInt("item_30201"), 0);
    EXPECT_EQ(storedInt("costCoinNum"), price);
}

TEST_F(Profile, RunningShortIsReportedOncePerItem) {
    options.platform = Target::Android;
    seedPlayer(5);
    boot();
    drive().takeCalls();
    Global.role->consumeCoin(1000);
    // Another change to the low balance must not bring the reports out again.
    Global.role->plusCoin(1);

    std::vector<std::string> types;
    for (const phone::Call& call : drive().takeCalls()) {
        EXPECT_EQ(std::get<std::string>(call.args.at(0).second), "Brannow_Player");
        types.push_back(std::get<std::vector<std::string>>(call.args.at(1).second).front());
    }
    EXPECT_THAT(types, ElementsAre("type@Hint", "type@Brush", "type@Fill"));
}

TEST_F(Profile, TheChallengeClosesAfterFiveStagesUntilMidnight) {
    seedPlayer(100);
    boot();
    store("challenge_level", 6);
    // The game starts half a day before midnight, so this stops 10 s short of it.
    drive().game().system().clock().advance(kDay / 2 - 10);
    Global.role->checkChallengeTime();
    EXPECT_FALSE(Global.role->canOpenChallenge());
    drive().game().system().clock().advance(10);
    Global.role->checkChallengeTime();
    EXPECT_TRUE(Global.role->canOpenChallenge());
}

}  // namespace
}  // namespace app
