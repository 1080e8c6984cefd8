/*
 * Drives the lobby by tapping nodes by path, then checks which windows stand open and which links
 * and native calls came out. Progress is seeded or stored before a start, because the lobby picks
 * its buttons and queued windows from stored values. A relaunch keeps that storage and can move
 * the clock, so one test can cover several days. Recovered purchases reach the lobby through
 * app::pendingOrderData, which has to be set before the lobby looks for it.
 */
#include "app/Global.h"
#include "app/manager/UIManager.h"
#include "app/module/charge/ChargeManager.h"
#include "app/module/shop/ShopManager.h"
#include "app/utils/string_util.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;

constexpr int kWheelLevel = 9;
constexpr int kChallengeLevel = 16;

class Lobby : public GameTest {
protected:
    // Seeds before booting, so that the first lobby shown is already built for this level.
    void bootAt(int level) {
        seedPlayer(level);
        boot();
    }
};

TEST_F(Lobby, AFirstStartOffersNothingButTheLevelButton) {
    // Nothing is seeded here, and that is what makes it a first start.
    boot();
    drive().tap("MainWnd/Button_Level");
    // An assertion, because the later steps need the hand: the level button now sits under
    // StartHand and no longer under Center.
    ASSERT_TRUE(drive().waitUntil([&] { return shows("MainWnd/StartHand"); }, 3));
    EXPECT_FALSE(shows("MainWnd/Center/Button_Level"));
    for (const char* button : {"Button_Setting", "Button_Shop", "Button_Coin", "Button_Daily"}) {
        drive().tap(std::string("MainWnd/") + button);
    }
    // One check after the loop is enough, since a window opened by any of the four taps would
    // still be in the list.
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_THAT(drive().takeUrls(), testing::IsEmpty());

    drive().tap("MainWnd/StartHand/Button_Level");
    EXPECT_THAT(drive().windows(), ElementsAre("TutorialWnd"));
}

TEST_F(Lobby, EachButtonLeadsWhereItSays) {
    struct Way {
        std::string button;
        std::vector<std::string> windows;
        std::string hit;
    };
    options.platform = Target::Android;
    seedPlayer(kChallengeLevel);
    // The level and challenge buttons replace MainWnd, while the others stack a window on top of
    // it. An empty hit means that no report is checked for that button.
    for (const Way& way :
         std::vector<Way>{{"Button_Level", {"GameWnd"}, "play"},
                          {"Button_Challenge", {"ChallengeWnd"}, "change"},
                          {"Button_Setting", {"MainWnd", "SettingWnd"}, ""},
                          {"Button_Shop", {"MainWnd", "ShopWnd"}, "IAP"},
                          {"Button_Coin", {"MainWnd", "ShopWnd"}, "IAP"},
                          {"Button_Daily", {"MainWnd", "DailyLuckyWheelWnd"}, "DailyReward"}}) {
        SCOPED_TRACE(way.button);
        relaunch();
        // Empties the record of calls made during the start, so that a hit found below must come
        // from the tap.
        drive().takeCalls();
        drive().tap("MainWnd/" + way.button);
        EXPECT_EQ(drive().windows(), way.windows);
        if (way.hit.empty()) continue;
        EXPECT_THAT(spell(drive().takeCalls()),
                    Contains(AllOf(HasSubstr("Brannow_Hit"), HasSubstr(way.hit))));
    }
    relaunch();
    drive().back();
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "QuitWnd"));
}

TEST_F(Lobby, ABeginnerGetsHelpInPlaceOfTheWheelAndNoChallenge) {
    // Level 8 is one short of the wheel. The stored reward status leaves a spin waiting, so the
    // level alone is what keeps the wheel away.
    seedPlayer(kWheelLevel - 1, 12'345);
    store("WheelCollectRewardStatus", true);
    boot();
    EXPECT_EQ(textOf("MainWnd/Text_Level"), "8");
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "12,345");
    EXPECT_EQ(frameOf("MainWnd/Button_Daily"), "main_Help_Btn.png");
    EXPECT_TRUE(shows("MainWnd/Sprite_Panel1"));
    for (const char* hidden : {"Sprite_Panel2", "Button_Challenge", "Node_Coming", "Node_main"}) {
        EXPECT_FALSE(shows(std::string("MainWnd/") + hidden)) << hidden;
    }
    drive().tap("MainWnd/Button_Daily");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_THAT(drive().takeUrls(), ElementsAre(HasSubstr("index.html")));
}

TEST_F(Lobby, AFinishedChallengeComesBackTheNextDay) {
    bootAt(kChallengeLevel);
    // Stage 6 is one past the fifth and last stage, so the challenge counts as finished until the
    // date changes.
    store("challenge_level", 6);
    relaunch();
    EXPECT_FALSE(shows("MainWnd/Button_Challenge"));
    relaunch(kDay);
    EXPECT_TRUE(shows("MainWnd/Button_Challenge"));
}

TEST_F(Lobby, AfterTheLastLevelTheButtonSaysSoAndStartsNothing) {
    options.platform = Target::Android;
    // One past the last level: the label stays at 1000 although 1001 is stored.
    bootAt(1001);
    EXPECT_EQ(textOf("MainWnd/Text_Level"), "1000");
    EXPECT_TRUE(shows("MainWnd/Node_Coming"));
    drive().tap("MainWnd/Button_Level");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "GameAllCompleteWnd"));
    EXPECT_THAT(spell(drive().takeCalls()), Not(Contains(HasSubstr("Brannow_Hit"))));
}

TEST_F(Lobby, RecoveredCoinsAreShownBeforeTheWheelAndNotPaidAgain) {
    seedPlayer(kWheelLevel, 1000);
    store("WheelCollectRewardStatus", true);
    // Uses start() in place of boot() so that the pending amount is in place before the lobby's
    // queue looks for it.
    drive().start();
    app::pendingOrderData = 400;
    awaitWindow("PrizeWnd");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "PrizeWnd"));
    // The stored 1000 already includes the recovered 400, so the count starts at 1000 - 400 = 600.
    // Adding the 400 again would show up in the last check as 1400.
    EXPECT_EQ(textOf("PrizeWnd/Node_1/Lab_num"), "600");

    awaitClosed("PrizeWnd");
    // This tap falls between two queued windows and must not start a level, or the wheel would not
    // follow.
    drive().tap("MainWnd/Button_Level");
    awaitWindow("DailyLuckyWheelWnd", 0.25);
    drive().tap("DailyLuckyWheelWnd/close_Btn");
    drive().wait(1);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Lobby, CoinsRecoveredAfterTheQueueHasLookedReachTheCounterAtOnce) {
    bootAt(kWheelLevel);
    store("coin", 1400);
    app::pendingOrderData = 400;
    // The queue has already looked, so a single frame must bring the counter up to date. The prize
    // itself waits until MainWnd is entered again.
    drive().frame();
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "1,400");
    app::Global.uiMgr->switchTo("MainWnd");
    awaitWindow("PrizeWnd");
}

class PhoneLobby : public Lobby, public testing::WithParamInterface<platform::Target> {};

TEST_P(PhoneLobby, APurchaseCutShortByAKillIsShownAtTheNextStart) {
    options.platform = GetParam();
    bootAt(kWheelLevel);
    drive().wait(3);
    // The store never answers, so the purchase is still open when the relaunch kills the game.
    drive().phone().store = phone::Switches::Store::Silent;
    app::Global.chargeMgr->buy(app::Global.shopMgr->allGoods().front().goods_id, {});
    drive().wait(0.1);

    relaunch();
    awaitWindow("PrizeWnd");
    awaitClosed("PrizeWnd");
    EXPECT_GT(coins(), 1000);
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), app::string_util::numToStr(coins()));
    // The amount is used up once shown, so a later lobby does not present it again.
    EXPECT_EQ(app::pendingOrderData, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, PhoneLobby, testing::Values(platform::Target::Android, platform::Target::Ios));

}  // namespace
