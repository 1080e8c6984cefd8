// The level screen's videos, its banner and its analytics, on a phone.
#include "app/Global.h"
#include "app/manager/UIManager.h"
#include "support/game/LevelTest.h"
#include "support/game/NativeCalls.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Video = phone::Switches::Video;

// The platform is set in the constructor, so it is in place before a test calls enterLevel(). The
// two helpers lead up to an offer and leave the choice to the test.
class LevelAdverts : public LevelTest {
protected:
    LevelAdverts() { options.platform = Target::Android; }

    // Spends the guesses that are left and refuses the paid revive. What follows depends on the
    // state of the level: the video offer, or GameFailedWnd once the level has had its video
    // revive.
    void declineRevive() {
        player().runOutOfGuesses();
        drive().tap("GameReviveWnd/Button_Close");
    }

    // With too few coins for a hint, up to the last letter of the non-word that brings the offer.
    void getStuck() {
        // Eight guesses and 10 coins. A bought hint costs 60, so this player cannot pay for one.
        seedApple(8, 10);
        enterLevel();
        // Four non-words are entered in full. The fifth is only typed, so that the caller decides
        // how much time passes before the next step.
        for (int miss = 1; miss < 5; ++miss) player().guess("MMMMM");
        // The offer must not come early, or the fifth word would prove nothing about when it is
        // due.
        ASSERT_FALSE(isOpen("InspiringADBonusWnd"));
        player().type("MMMMM");
    }
};

TEST_F(LevelAdverts, TheKeyboardMakesRoomForTheBannerWhichLeavesWithTheScreen) {
    seedPlayer(40);
    drive().phone().banner = 120;
    enterLevel();
    // The panel is 420 high without a banner, and the banner's whole height comes off it: 420 -
    // 120 = 300.
    EXPECT_EQ(drive().node("Panel_Cards").size().height, 420 - 120);
    // Drops the calls made so far, so that the hide call looked for below can only come from
    // closing the windows.
    drive().takeCalls();
    app::Global.uiMgr->closeAllWnd();
    EXPECT_THAT(methodsOf(drive().takeCalls()), Contains(testing::StartsWith("hide")));
}

TEST_F(LevelAdverts, TheVideoButtonFollowsTheVideoAndPaysEvenIfTheScreenHasGone) {
    seedApple();
    enterLevel();
    takeEvents();
    // The video goes and comes back while the screen stays open, so the button has to follow by
    // itself within the 4.1 seconds given each time.
    drive().phone().video = Video::None;
    drive().wait(4.1);
    EXPECT_FALSE(shows("GameWnd/Button_Ad"));
    drive().phone().video = Video::Watched;
    drive().wait(4.1);
    drive().tap("GameWnd/Button_Ad");
    // The list is exact: one failure while the video was missing, one showing when the button came
    // back, and one click.
    EXPECT_THAT(takeEvents(),
                ElementsAre("RewardAD_Fail [type@Hints_Reward] 0", "ADPopups [type@Hints_Reward, Level@30] 0",
                            "RewardBtn_Click [type@Hints_Reward, Level@30] 0"));
    // Leaves straight after the tap, before the prize window is up. The prize still has to arrive
    // in the lobby: 1000 + 25 = 1025 coins.
    app::Global.uiMgr->switchTo("MainWnd");
    awaitWindow("PrizeWnd");
    EXPECT_EQ(coins(), 1025);
}

TEST_F(LevelAdverts, AWatchedVideoRevivesOnceALevel) {
    seedApple(1);
    enterLevel();
    declineRevive();
    awaitWindow("InspiringADBonusWnd");
    drive().tap("InspiringADBonusWnd/Button_ok");
    drive().wait(1);
    // The single guess was spent, so all 3 come from the revive, and the 1000 coins below show
    // that it was free.
    EXPECT_EQ(storedInt("game_guess"), 3);
    EXPECT_EQ(storedInt("Daily_InspiringAd_retrieve_times"), 1);
    EXPECT_EQ(coins(), 1000);
    // The second refusal in the same level must open GameFailedWnd at once, with no offer in
    // between.
    declineRevive();
    EXPECT_TRUE(isOpen("GameFailedWnd"));
}

TEST_F(LevelAdverts, EveryOtherEndOfTheVideoReviveLeadsToRetry) {
    // Each ending starts on a fresh board with one guess and has to bring the player to
    // GameFailedWnd. The loop below checks what they have in common.
    const std::vector<std::function<void()>> endings{
        [&] {
            declineRevive();
            awaitWindow("InspiringADBonusWnd");
            drive().tap("InspiringADBonusWnd/Button_close");
        },
        [&] {
            drive().phone().video = Video::Abandoned;
            declineRevive();
            awaitWindow("InspiringADBonusWnd");
            drive().tap("InspiringADBonusWnd/Button_ok");
        },
        [&] {
            // Without a video there is no offer to wait for. The failure is reported and the level
            // is lost directly.
            drive().phone().video = Video::None;
            declineRevive();
            EXPECT_THAT(takeEvents(), Contains("RewardAD_Fail [type@Level_Restart] 0"));
        },
        [&] {
            // Another offer is still listed.
            player().guess("PAPER");
            drive().open("InspiringADBonusWnd");
            awaitWindow("GameReviveWnd");
            drive().tap("GameReviveWnd/Button_Close");
        }};
    for (const auto& end : endings) {
        seedApple(1);
        store("game_revive_num", 1);
        enterLevel();
        end();
        awaitWindow("GameFailedWnd");
        // A refused, abandoned or missing video must not use up one of the day's video revives.
        EXPECT_EQ(storedInt("Daily_InspiringAd_retrieve_times"), 0);
        kill();
    }
}

// Two things lock the input here, the shake of the non-word and the flight of the hint. The shake
// ends first, and its end must not free the input while the hint is still on its way.
TEST_F(LevelAdverts, AFreeHintInFlightKeepsTheInputLockedPastTheShakesEnd) {
    getStuck();
    drive().wait(0.4);
    drive().tap("InspiringADBonusWnd/Button_ok");
    ASSERT_TRUE(drive().waitUntil([&] { return shows("Panel_Map1/Hint2"); }, 1));
    // The hint card is there while the typed letters still are. Without this overlap the test
    // would prove nothing about the lock.
    ASSERT_TRUE(shows("Panel_Map1/Input1"));
    ASSERT_TRUE(drive().waitUntil([&] { return !shows("Panel_Map1/Input1"); }, 1));
    EXPECT_FALSE(takesTyping());
    drive().wait(0.5);
    EXPECT_TRUE(takesTyping());
    // The free hint touches neither the 10 coins nor the stock; it is counted for the day instead.
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(storedInt("item_30201"), 0);
    EXPECT_EQ(storedInt("Daily_InspiringAd_2_item_times"), 1);
}

TEST_F(LevelAdverts, AFreeHintGoesIntoStockIfTheScreenHasGone) {
    getStuck();
    awaitWindow("InspiringADBonusWnd");
    drive().tap("InspiringADBonusWnd/Button_ok");
    // The board is left before the hint can land on it, so the hint is kept as one item in the
    // stock that Button_Hint draws on first.
    app::Global.uiMgr->switchTo("MainWnd");
    drive().wait(1);
    EXPECT_EQ(storedInt("item_30201"), 1);
}

TEST_F(LevelAdverts, OnlyAWatchedVideoDoublesTheReward) {
    struct Case {
        Video video;
        const char* tap;
        bool screenGoes;
        int paid;
    };
    // Leaving the screen after the tap makes no difference to the pay, so the second case expects
    // 200 like the first. Abandoning the video or tapping past the offer leaves the plain 100.
    for (const Case& each : {Case{Video::Watched, "Button_watch", false, 200},
                             {Video::Watched, "Button_watch", true, 200},
                             {Video::Abandoned, "Button_watch", false, 100},
                             {Video::Watched, "Panel_click", false, 100}}) {
        // Starting from 0 coins makes the balance equal to the pay.
        seedApple(8, 0);
        drive().phone().video = each.video;
        enterLevel();
        player().solve();
        EXPECT_EQ(textOf("SuccessPanel/Text_coin2"), "+200");
        // This tap must leave the panel open, since the tap that decides the case comes a second
        // later.
        drive().tap("SuccessPanel/Panel_click");
        drive().wait(1);
        drive().tap(std::string("SuccessPanel/") + each.tap);
        if (each.screenGoes) app::Global.uiMgr->switchTo("MainWnd");
        drive().wait(0.6);
        EXPECT_EQ(coins(), each.paid);
        if (!each.screenGoes) {
            EXPECT_EQ(textOf("GetCoin/Amount"), "+" + std::to_string(each.paid));
        }
        kill();
    }
}

TEST_F(LevelAdverts, AMissingVideoIsReportedAndHoldsNothingUp) {
    drive().phone().video = Video::None;
    getStuck();
    EXPECT_THAT(takeEvents(), Contains("RewardAD_Fail [type@Free_Hint] 0").Times(1));
    // Gives the fifth non-word time to clear before the answer is typed.
    drive().wait(1.1);
    player().solve();
    EXPECT_THAT(takeEvents(), Contains("RewardAD_Fail [type@Level_Reward] 0"));
    EXPECT_FALSE(shows("SuccessPanel/Button_watch"));
    player().closeSuccessPanel();
    player().clearTheWay();
    // The 10 coins from the start plus the plain reward of 100, as doubling is not offered without
    // a video.
    EXPECT_EQ(coins(), 110);
}

TEST_F(LevelAdverts, RevivesPastThePriceListAreReportedTogether) {
    seedApple(1);
    enterLevel();
    // The five revives cost 50, 70, 90, 100 and 100, which the 1000 coins cover. The first three
    // are reported by number, and the fourth and fifth both as 3+.
    for (const std::string time : {"1", "2", "3", "3+", "3+"}) {
        player().runOutOfGuesses();
        // Leaves out the guesses and the showing of the window, so that the purchase stands alone
        // in the exact list.
        takeEvents();
        drive().tap("GameReviveWnd/Button_Continue");
        awaitClosed("GameReviveWnd");
        EXPECT_THAT(takeEvents(),
                    ElementsAre("GameBuy_Buy [Level@30, time@" + time + ", Word@1, isFree@1] 0"));
    }
}

TEST_F(LevelAdverts, ALevelTellsItsWholeStory) {
    seedApple(1);
    store("item_30201", 2);
    // The level counts as begun 600 seconds before the game starts, so the playing time reported
    // at the end must include them.
    store("Start_level_tick", kStartTime - 600);
    enterLevel();
    EXPECT_THAT(takeEvents(), IsSupersetOf({"Word [Level@30, Word@1] 0", "LevelIn [Level@30] 0"}));

    player().guess("MMMMM");
    player().guess("PAPER");
    awaitWindow("GameReviveWnd");
    drive().tap("GameReviveWnd/Button_Continue");
    awaitClosed("GameReviveWnd");
    // The stock of two makes both hints free, while the brush is paid for with coins.
    for (const char* item : {"GameWnd/Button_Hint", "GameWnd/Button_Brush", "GameWnd/Button_Hint"}) {
        drive().tap(item);
        drive().wait(1);
    }
    // PAPER against APPLE gives one green, the middle P, and three orange, the first P, the A and
    // the E.
    const std::string board = "Change@0, ChangeLv@0, Green@1, Orange@3, isFree@1, Word@1] 0";
    EXPECT_THAT(takeEvents(),
                ElementsAre("complete_Wrong [level@30, Word@1] 0", "complete_Right [level@30, Word@1] 0",
                            "GameBuy_Show [Level@30] 0", "GameBuy_Buy [Level@30, time@1, Word@1, isFree@1] 0",
                            "Hint [Level@30, type@free, WrongTime@1, " + board,
                            "Brush [Level@30, type@cost, WrongTime@1, " + board,
                            "Hint [Level@30, type@free, WrongTime@0, " + board));

    player().solve();
    // After 20 seconds of play, for example, this gives 620.
    const std::int64_t played = drive().game().system().clock().seconds() - kStartTime + 600;
    // The money is 1000 less 50 for the revive and 40 for the brush, which is 910. The reward of
    // 100 is not in it yet.
    EXPECT_THAT(takeEvents(), ElementsAre("complete_Right [level@30, Word@1] 0", "Level [level@30] 0",
                                          "Player_Money [level@30, money@910, isFree@1] 910",
                                          "Player_CostMoney [level@30, CostMoney@160, isFree@1] 160",
                                          "PlayTime [level@30, Time@" + std::to_string(played) + "] 0",
                                          "ADPopups [type@Level_Reward, Level@30] 0"));
    player().closeSuccessPanel();
    player().clearTheWay();
    EXPECT_THAT(takeEvents(), IsSupersetOf({"Word [Level@31, Word@1] 0", "LevelIn [Level@31] 0"}));
}

}  // namespace
