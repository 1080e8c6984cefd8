// The daily bonus, the theme picker and the older lobby, none of which a button leads to.
#include "app/Global.h"
#include "app/define/Layers.h"
#include "app/manager/UIManager.h"
#include "app/module/main/ThemeWnd.h"
#include "support/game/GameTest.h"
#include "support/game/NativeCalls.h"

namespace {

using app::Global;
using testing::Contains, testing::ElementsAre;

class DailyBonus : public GameTest {
protected:
    // Opens the window by name and lets one frame pass before anything is tapped or read.
    void openBonus() {
        drive().open("DailyBonusWnd");
        drive().frame();
    }
};

TEST_F(DailyBonus, ADayIsCollectedOnceAndTheWindowThenClosesByItself) {
    options.platform = Target::Android;
    seedPlayer(20, 1000);
    boot();
    openBonus();
    // Drops the calls made so far, so that the reminder found below belongs to the collection.
    drive().takeCalls();
    drive().tap("DailyBonusWnd/Collect_Btn");
    // The expected sum is read from the day's own label. It must be stored right after the tap,
    // without waiting for PrizeWnd to finish.
    EXPECT_EQ(coins(), 1000 + std::stoi(textOf("DailyBonusWnd/Node_day_1/item_num")));
    EXPECT_THAT(methodsOf(drive().takeCalls()), Contains("sendNotification"));
    awaitClosed("PrizeWnd");
    drive().tap("DailyBonusWnd/Close_Btn");
    // The window is still there just after the tap, now with the day marked, and has 0.6 seconds
    // to go.
    EXPECT_TRUE(shows("DailyBonusWnd/Node_day_1/Sprite_gotReward"));
    awaitClosed("DailyBonusWnd", 0.6);

    openBonus();
    // On the same date the collected day stays marked and tilted, and there is nothing more to
    // collect.
    EXPECT_FALSE(shows("DailyBonusWnd/Collect_Btn"));
    EXPECT_EQ(drive().node("DailyBonusWnd/Node_day_1").rotation(), 10);
    EXPECT_FALSE(shows("DailyBonusWnd/Node_day_2/Sprite_gotReward"));
    drive().back();
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
}

TEST_F(DailyBonus, TheLastDayPaysAllItShowsAndTheCycleStartsOver) {
    seedPlayer(5, 0);
    // A gap of thirty days does not restart the cycle: day 7 is still the one on offer.
    store("LastCollectTime", kStartTime - 30 * kDay);
    store("CollectDayNum", 7);
    boot();
    openBonus();
    EXPECT_EQ(frameOf("DailyBonusWnd/Node_day_7/Node_item3/Sprite_icon"), "common_Icon_Fill.png");
    drive().tap("DailyBonusWnd/Collect_Btn");
    // The game is killed straight after the tap, so the three rewards counted next must have been
    // stored at once.
    relaunch(kDay);
    EXPECT_THAT((std::vector{coins(), storedInt("item_30201"), storedInt("item_30301")}),
                ElementsAre(100, 1, 1));
    openBonus();
    // Day 7 is followed by day 1.
    EXPECT_EQ(storedInt("CollectDayNum"), 1);
    EXPECT_TRUE(shows("DailyBonusWnd/Collect_Btn"));
}

class ThemePicker : public GameTest {
protected:
    void SetUp() override {
        // The figures fit the themes: level 30 makes theme 2 free, 350 coins cover the 300 for
        // theme 3, and the 50 left over do not pay for theme 4.
        seedPlayer(30, 350);
        boot();
    }

    void openPicker() { drive().exhibit("ThemeWnd"); }
    void pick(int theme) {
        openPicker();
        drive().tap("ThemeWnd/Theme_" + std::to_string(theme));
    }
    std::int64_t chosen() { return storedInt(app::ThemeWnd::kThemeKey); }
};

TEST_F(ThemePicker, AReachedThemeIsFreeAndChoosingItClosesThePicker) {
    pick(2);
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(coins(), 350);
    EXPECT_FALSE(shows("ThemeWnd"));

    openPicker();
    EXPECT_TRUE(shows("ThemeWnd/Theme_2/Image_select"));
    EXPECT_FALSE(shows("ThemeWnd/Theme_1/Image_select"));
    // Themes 3 and 4 lie in different columns, 360 apart, and in different rows, 390 apart.
    EXPECT_EQ(drive().node("ThemeWnd/Theme_3").position(), (engine::Vec2{385, 390}));
    EXPECT_EQ(drive().node("ThemeWnd/Theme_4").position(), (engine::Vec2{25, 0}));
    drive().tap("ThemeWnd/Button_close");
    drive().wait(1);
    // A closed picker must leave neither a waiting message nor a node in the upper layer, either
    // of which would outlast it.
    EXPECT_FALSE(Global.uiMgr->haveMsg());
    EXPECT_FALSE(Global.uiMgr->getCurSceneLayer(app::MAINUI_LAYER_UP)->hasChildren());
}

TEST_F(ThemePicker, CoinsAreTakenOnceAndOnlyForAThemeThatThePlayerGets) {
    pick(3);
    // Refusing leaves both the theme and the coins as they were.
    drive().tap("ThemeWnd/Button_no");
    EXPECT_EQ(chosen(), 0);
    EXPECT_EQ(coins(), 350);

    pick(3);
    drive().tap("ThemeWnd/Button_yes");
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "50");
    // Theme 3 is owned by now, so picking it closes the picker without a question or a second
    // payment.
    pick(3);
    EXPECT_FALSE(shows("ThemeWnd"));
    EXPECT_EQ(coins(), 50);

    pick(4);
    // Agreeing without enough coins leads to the shop, and theme 3 stays chosen.
    drive().tap("ThemeWnd/Button_yes");
    EXPECT_TRUE(isOpen("ShopWnd"));
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(coins(), 50);
}

class OlderLobby : public GameTest {
protected:
    void openOlder() { drive().exhibit("OlderMainWnd"); }
};

TEST_F(OlderLobby, ShowsRecoveredCoinsAndTheBonusAndThenLeadsToTheChooser) {
    seedPlayer(20, 1000);
    boot();
    // Set after the boot but before the older lobby opens, so it is this lobby that finds the
    // amount.
    app::pendingOrderData = 400;
    openOlder();
    awaitWindow("PrizeWnd");
    awaitWindow("DailyBonusWnd");
    // The recovered 400 are already part of the 1000 and are only shown.
    EXPECT_EQ(coins(), 1000);
    drive().tap("DailyBonusWnd/Close_Btn");
    drive().wait(0.25);

    // The older lobby also goes by the name MainWnd, so the missing Button_Level tells which of
    // the two is on screen.
    EXPECT_FALSE(shows("MainWnd/Button_Level"));
    EXPECT_EQ(timesLogged("demonstration"), 3);
    EXPECT_EQ(textOf("MainWnd/challenge_Lab"), "DAILY CHALLENGE(0/5)");
    drive().tap("MainWnd/dailyBonus_Btn");
    EXPECT_TRUE(isOpen("DailyBonusWnd"));
    drive().back();
    drive().tap("MainWnd/challenge_Btn");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd", "ChallengeStartWnd"));
}

TEST_F(OlderLobby, AFirstStartOffersNothingButThePlayButton) {
    boot();
    openOlder();
    drive().wait(1);
    // Ignored on a first start: only the button under StartHand responds.
    drive().tap("MainWnd/shop_Btn");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    drive().tap("MainWnd/StartHand/playGame_Btn");
    EXPECT_THAT(drive().windows(), ElementsAre("TutorialWnd"));
}

}  // namespace
