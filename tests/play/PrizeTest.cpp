/*
 * Opens the prize window with different rewards and follows it through its timeline. Rewards are
 * stored as the window opens, and the animation afterwards only shows them flying to their
 * counters. Callbacks run when the show is over, and the tests count them to see that each opener
 * hears back once. Several openers, empty lists and callbacks that change the screen are covered
 * too.
 */
#include "app/Global.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "app/manager/UIManager.h"
#include "engine/render/Assets.h"
#include "support/game/GameTest.h"

namespace {

using namespace app::ITEM_TYPE;
using app::Global, app::PrizeParams;
using testing::ElementsAre;

class Prize : public GameTest {
protected:
    void SetUp() override {
        seedPlayer(20, 1000);
        boot();
    }

    static void open(const PrizeParams& params) { Global.popwndMgr->open("PrizeWnd", params); }
    std::function<void()> count() {
        return [this] { ++calls; };
    }
    // Goes by opacity, because an unused slot is transparent.
    bool showsSlot(int slot) { return drive().node("PrizeWnd/Node_" + std::to_string(slot)).opacity() > 0; }
    // Compares world positions, since the two nodes have different parents.
    void expectOver(const std::string& copy, engine::Vec2 target) {
        EXPECT_NEAR(drive().node(copy).worldPosition().x, target.x, 0.01) << copy;
        EXPECT_NEAR(drive().node(copy).worldPosition().y, target.y, 0.01) << copy;
    }

    // Starts at zero in each test, as GoogleTest builds a new fixture for every one.
    int calls = 0;
};

TEST_F(Prize, CoinsAreSafeAtOnceAndThenCountedUpOnTheCounter) {
    const engine::Vec2 counter = drive().node("MainWnd/Text_Coin").worldPosition();
    open({.data = {{COIN, 500}}, .callback = count()});
    EXPECT_EQ(coins(), 1500);
    // By now the copied number lies over the lobby's counter and still shows the old total, while
    // the real counter is hidden so that the two do not overlap.
    drive().wait(0.9);
    expectOver("PrizeWnd/Node_1/Lab_num", counter);
    EXPECT_EQ(textOf("PrizeWnd/Node_1/Lab_num"), "1,000");
    EXPECT_FALSE(shows("MainWnd/Button_Coin"));

    // Neither this press nor the tap after it may cut the show short or start a level.
    drive().back();
    drive().tap("MainWnd/Button_Level");
    drive().wait(0.25);
    EXPECT_EQ(textOf("PrizeWnd/Fnt_getCoin"), "+500");
    // The texts are compared as strings, which works because all values between have the same
    // length and comma.
    EXPECT_THAT(textOf("PrizeWnd/Node_1/Lab_num"),
                testing::AllOf(testing::Gt("1,000"), testing::Lt("1,500")));
    drive().wait(1.2);
    EXPECT_EQ(textOf("PrizeWnd/Node_1/Lab_num"), "1,500");
    EXPECT_EQ(calls, 0);

    // About 2.55 seconds after opening the window is gone, its callback has run, and the real
    // counter is back.
    drive().wait(0.2);
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "1,500");
    EXPECT_TRUE(shows("MainWnd/Button_Coin"));
}

TEST_F(Prize, WhatHasNoSlotIsGrantedAllTheSame) {
    // Repeated kinds share a slot, and the later entry is the one shown. Everything is still
    // granted: 100 + 50 coins and 1 + 4 hints.
    open({.data = {{COIN, 100}, {BRUSH, 2}, {COIN, 50}, {HINT, 1}, {FILL, 3}, {HINT, 4}}});
    EXPECT_EQ(coins(), 1150);
    EXPECT_EQ(storedInt("item_30201"), 5);
    drive().wait(0.9);
    // The count starts at 1,100, which is the new total of 1,150 less the 50 on show.
    EXPECT_EQ(textOf("PrizeWnd/Node_1/Lab_num"), "1,100");
    EXPECT_EQ(textOf("PrizeWnd/Node_2/Lab_num"), "0");
    drive().wait(0.2);
    EXPECT_EQ(textOf("PrizeWnd/Fnt_getCoin"), "+50");
    EXPECT_EQ(frameOf("PrizeWnd/Node_2/Image_icon"), "game_Button_Brush_Normal.png");
    EXPECT_EQ(textOf("PrizeWnd/Node_2/Lab_num"), "2");
    EXPECT_EQ(textOf("PrizeWnd/Node_4/Lab_addnum"), "+3");
}

TEST_F(Prize, OverALevelItemsLandOnTheirButtonsAndNoFrameGoesMissing) {
    drive().tap("MainWnd/Button_Level");
    drive().wait(2);
    const engine::Vec2 hint = drive().node("GameWnd/Button_Hint").worldPosition();
    open({.data = {{HINT, 2}}});
    drive().wait(1.1);
    expectOver("PrizeWnd/Node_2/Image_icon", hint);
    EXPECT_THAT((std::vector{showsSlot(1), showsSlot(2), showsSlot(3)}), ElementsAre(false, true, false));

    awaitClosed("PrizeWnd");
    drive().frame();
    EXPECT_TRUE(shows("GameWnd/Button_Hint"));
    // Closing the prize must not unload frames that the level still draws with.
    EXPECT_NE(engine::Director::get().assets().findFrame("game_tile_green.png"), nullptr);
}

TEST_F(Prize, ASecondOpenerIsPaidOnceAndCalledBack) {
    open({.data = {{COIN, 10}}, .callback = count()});
    open({.data = {{COIN, 200}}, .callback = count()});
    // With notPlus set the 3000 are not granted, so the total is 1000 + 10 + 200 = 1,210. All
    // three callbacks still run, though only the first prize is shown.
    open({.data = {{COIN, 3000}}, .notPlus = true, .callback = count()});
    drive().wait(1.1);
    EXPECT_EQ(textOf("PrizeWnd/Fnt_getCoin"), "+10");
    awaitClosed("PrizeWnd");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "1,210");
}

TEST_F(Prize, NothingToShowDoesNotBlockTheScreen) {
    for (const app::RewardList& list : {app::RewardList{}, app::RewardList{{COIN, 0}}}) {
        open({.data = list, .callback = count()});
        awaitClosed("PrizeWnd", 0.05);
    }
    EXPECT_EQ(calls, 2);
    // Opening without any parameters must close just as quickly.
    drive().open("PrizeWnd");
    awaitClosed("PrizeWnd", 0.05);
}

TEST_F(Prize, AWindowThatStaysOpenKeepsNoOpenerWaiting) {
    open({.data = {{COIN, 10}}, .notClose = true, .callback = count()});
    drive().wait(3);
    EXPECT_TRUE(isOpen("PrizeWnd"));
    EXPECT_EQ(calls, 1);
    // Joins the window that is still open, brings nothing to show, and has a callback that leaves
    // the screen. The first opener must not be called a second time.
    open({.callback = [] { Global.uiMgr->switchTo("MainWnd"); }});
    awaitClosed("PrizeWnd", 0.05);
    EXPECT_EQ(calls, 1);
}

TEST_F(Prize, ACallbackMayChangeTheScreenAndOpenTheNextPrize) {
    const auto goOn = [this] {
        Global.uiMgr->switchTo("MainWnd");
        open({.data = {{COIN, 5}}, .callback = count()});
    };
    open({.data = {{COIN, 10}}, .callback = goOn});
    // Long enough for the first prize to finish and short enough for the second to be still on
    // show.
    drive().wait(4);
    EXPECT_EQ(textOf("PrizeWnd/Fnt_getCoin"), "+5");
    awaitClosed("PrizeWnd");
    // Only the second prize counts its callback, as goOn itself does not.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(textOf("MainWnd/Text_Coin"), "1,015");
}

}  // namespace
