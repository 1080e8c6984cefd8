// From level to level: the tutorial, wins, revives and failures.
#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/manager/UIManager.h"
#include "support/game/LevelTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Tutorial = LevelTest;
using Revive = LevelTest;
using Win = LevelTest;

TEST_F(Tutorial, OnlyTheHandsKeyWorksWhateverAnEarlierVisitLeftBehind) {
    seedPlayer(1);
    // The stored board and the word index of 4 stand for an earlier visit, and the lesson must run
    // its own course in spite of them.
    seedBoard("RCAT", 0);
    store("game_dict_index", 4);
    enterLevel();
    drive().tap("TutorialWnd/Button_Pause");
    drive().tap("TutorialWnd/Button_Coin");
    EXPECT_THAT(drive().windows(), ElementsAre("TutorialWnd"));
    drive().tap("TutorialWnd/Button_Continue");

    // The lesson wants C first, so T and R are ignored, and so is the second C. The tap on Input1
    // does not take the C back either.
    player().type("TRCC");
    drive().tap("Panel_Map1/Input1");
    EXPECT_EQ(cardsIn("Panel_Map1"), "c");
    // A and T complete CAT. Against the lesson's answer CAR this gives two greens and a grey t.
    player().type("ATC");
    EXPECT_FALSE(shows("TutorialWnd/Button_Skip"));
    drive().wait(1.8);
    EXPECT_THAT(logged(), ElementsAre("C!A!t"));
    EXPECT_EQ(frameOf("TutorialWnd/Sprite_Tip"), "tutorial_Tips_Green_Guide.png");
    player().followLesson();
    EXPECT_EQ(cardsIn("Panel_Map"), "C!A!R!");
}

TEST_F(Tutorial, ContinueIsOnScreenAndUncoveredOnEveryShape) {
    // One width from each of the three shapes: up to 740, 741 to 946, and 947 upward.
    for (const int width : {630, 768, 1023}) {
        SCOPED_TRACE(width);
        options.size = {width, 1364};
        seedPlayer(1);
        enterLevel();
        const engine::Rect box = drive().node("TutorialWnd/Button_Continue").worldBox();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= static_cast<float>(width) &&
                    box.top() <= 1364);
        // Being on screen is not enough; the lesson must also be playable to its end at this
        // width.
        player().followLesson();
        kill();
    }
}

TEST_F(Tutorial, SkipPaysOnceHoweverOftenItIsTapped) {
    options.platform = Target::Android;
    // With no coins at the start, the 30 at the end are all that skipping paid, however many taps
    // there were.
    seedPlayer(1, 0);
    drive().phone().video = phone::Switches::Video::None;
    enterLevel();
    drive().tap("TutorialWnd/Button_Continue");
    // A fixed point and not the button's path, so that the taps go on landing there after the
    // button has gone.
    const engine::Vec2 skip = drive().node("TutorialWnd/Button_Skip").worldPosition();
    // Serves as the condition of waitUntil(), so there is one tap for each check until the
    // ordinary level screen is up. Level 3 is the first one after the two lessons.
    const auto tapUntilLevel3 = [&] {
        drive().tap(skip);
        return isOpen("GameWnd");
    };
    ASSERT_TRUE(drive().waitUntil(tapUntilLevel3, 10));
    EXPECT_EQ(storedInt("level"), 3);
    EXPECT_EQ(coins(), 30);
}

TEST_F(Revive, EachCostsMoreAndAQuickSecondTapDoesNotPayTwice) {
    // Exactly the price of the five revives, 410 coins, so a single double payment would leave too
    // little for the last.
    seedApple(1, 50 + 70 + 90 + 100 + 100);
    enterLevel();
    for (const char* price : {"50", "70", "90", "100", "100"}) {
        player().runOutOfGuesses();
        EXPECT_FALSE(glows());
        EXPECT_EQ(textOf("GameReviveWnd/Text_Coin"), price);
        // Back must not close this window, as the button is looked up right after it.
        drive().back();
        // Both taps go to one point, which needs no second lookup of a button that may be on its
        // way out.
        const engine::Vec2 button = drive().node("GameReviveWnd/Button_Continue").worldPosition();
        drive().tap(button);
        drive().tap(button);
        awaitClosed("GameReviveWnd");
        EXPECT_EQ(storedInt("game_guess"), 3);
    }
    EXPECT_EQ(coins(), 0);

    // With 0 coins left the sixth revive opens the shop on top of the revive window, which stays
    // open beneath it. No guesses are given.
    player().runOutOfGuesses();
    drive().tap("GameReviveWnd/Button_Continue");
    EXPECT_THAT(drive().windows(), ElementsAre("GameWnd", "GameReviveWnd", "ShopWnd"));
    EXPECT_EQ(storedInt("game_guess"), 0);
}

TEST_F(Revive, NeitherARetryNorAKillGivesASecondGoAtTheSameAnswer) {
    seedApple(1);
    // With 99 video revives counted for the day, no offer comes between closing the revive window
    // and GameFailedWnd.
    store("Daily_InspiringAd_retrieve_times", 99);
    store("Last_login_day", 20260302);
    enterLevel();
    player().guess("PAPER");
    // The last guess is spent and the revive window is still awaited. A tap on pause here must
    // neither free the typing nor keep that window from coming.
    drive().tap("GameWnd/Button_Pause");
    EXPECT_FALSE(takesTyping());
    awaitWindow("GameReviveWnd");
    drive().tap("GameReviveWnd/Button_Close");
    awaitWindow("GameFailedWnd");
    EXPECT_FALSE(shows("GameFailedWnd/Button_Close"));
    drive().tap("GameFailedWnd/Button_Retry");
    awaitClosed("GameFailedWnd");
    // The retry moves on to another word, as its clues G and S show, and starts it with a full 8
    // guesses.
    EXPECT_EQ(cardsIn("Panel_Map1"), "G*S*");
    EXPECT_THAT(logged(), IsEmpty());
    EXPECT_EQ(storedInt("game_guess"), 8);
    EXPECT_EQ(storedInt("game_revive_num"), 1);
    EXPECT_TRUE(takesTyping());

    kill();
    // Word 4 is the last, and 0 guesses mean that it was lost. On entering, the game goes round to
    // word 1, APPLE, so a kill in place of a retry does not bring word 4 back.
    store("game_dict_index", 4);
    store("game_guess", 0);
    enterLevel();
    EXPECT_EQ(player().answer(), "APPLE");
}

TEST_F(Win, IsStoredBeforeItsPanelWhichShowsTheWayToTheNextReward) {
    seedPlayer(26);
    store("game_dict_index", 3);
    enterLevel();
    player().solve();
    // Checked while the panel is still open: the next level, its first word and an empty board are
    // already stored, so a kill at this point would not undo the win.
    EXPECT_EQ(storedInt("level"), 27);
    EXPECT_EQ(storedInt("game_dict_index"), 1);
    EXPECT_EQ(storedText("game_cards"), "");
    EXPECT_EQ(textOf("SuccessPanel/Text_Chapter"), "CHAPTER 4");
    EXPECT_EQ(textOf("SuccessPanel/Fnt_Percent"), "50%");
    EXPECT_FALSE(shows("SuccessPanel/Text_coin1"));
    EXPECT_FALSE(shows("SuccessPanel/Node_Mid"));
    EXPECT_TRUE(shows("SuccessPanel/Node_Max/Pointer"));

    drive().wait(1.3);
    // The first tap leaves the panel open with the bar at its new place, one level being a tenth
    // of the way: 50% becomes 60%. The second tap leads on to level 27.
    drive().tap("SuccessPanel/Mask");
    EXPECT_EQ(textOf("SuccessPanel/Fnt_Percent"), "60%");
    drive().wait(0.2);
    drive().tap("SuccessPanel/Mask");
    EXPECT_EQ(textOf("GameWnd/Text_Level"), "LEVEL   27");
}

TEST_F(Win, AChaptersEndPaysAndBringsNewSceneryAndMusic) {
    seedApple();
    enterLevel();
    const std::string scenery = frameOf("GameWnd/Background");
    // Drops the sounds of entering, so that what is found after the win belongs to it.
    drive().takeSounds();
    player().solve();
    // Level 30 ends its chapter and pays 100, and the coins are there before the panel closes.
    EXPECT_EQ(coins(), 1100);
    EXPECT_THAT(drive().takeSounds(), Contains("music/Tova_complete.mp3"));
    player().closeSuccessPanel();
    player().clearTheWay();
    EXPECT_EQ(textOf("GameWnd/Text_Coin"), "1,100");
    EXPECT_NE(frameOf("GameWnd/Background"), scenery);
    EXPECT_THAT(drive().takeSounds(), Contains("music/chapter_morning.mp3"));
}

TEST_F(Win, TheLastLevelLeadsOnlyToTheLobby) {
    seedPlayer(1000);
    enterLevel();
    player().win();
    awaitWindow("GameAllCompleteWnd");
    // Back must leave the window open, since Button_Ok is tapped after it.
    drive().back();
    drive().wait(0.3);
    drive().tap("GameAllCompleteWnd/Button_Ok");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    // One past the last level, which is how a finished game is stored.
    EXPECT_EQ(storedInt("level"), 1001);
}

TEST_F(Win, TheLastLevelDoesNotPayAgain) {
    seedPlayer(1001);
    boot();
    drive().open("GameWnd");
    // A finished game plays level 1000 again, so the answer is taken from that level's words and
    // not from the stored 1001.
    player().type(app::Global.dataMgr->getLevelInfo(1000)->words.front());
    // Longer than the second that passes between the last letter and the win.
    drive().wait(1.1);
    player().closeSuccessPanel();
    awaitWindow("GameAllCompleteWnd");
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(storedInt("level"), 1001);
}

TEST_F(Win, ALevelThatAPatchLacksLeadsToTheLobbyAndNotToAnEmptyScreen) {
    // The patched table ends at level 30, so the level after this win belongs to no chapter.
    patch("data/map_chapter.json", R"([{"chapter": 1, "start_level": 1, "end_level": 30, "reward": [100],
        "reward_level": [30], "background_id": 1, "music_id": 1}])");
    // Used for both ways into the lacking level, the win and the lobby's button. Taking the faults
    // empties the list, so each way has to report level 31 itself, and the coins must stay at 1000
    // + 100.
    const auto expectTheLobby = [&] {
        EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
        EXPECT_THAT(drive().takeFaults(), ElementsAre(testing::HasSubstr("level 31")));
        EXPECT_EQ(coins(), 1100);
    };
    seedApple();
    enterLevel();
    player().solve();
    player().closeSuccessPanel();
    awaitWindow("MainWnd");
    expectTheLobby();
    drive().tap("MainWnd/Button_Level");
    expectTheLobby();
}

TEST_F(Win, TheRatePromptWaitsForTheSaleOffer) {
    options.platform = Target::Ios;
    // The start value equals the level about to be won, so the offer and the prompt fall due on
    // the same win and their order can be seen.
    patch("data/common_config.json",
          R"([{"key":8,"key_name":"start","value":22},{"key":9,"key_name":"period","value":5}])");
    seedPlayer(22);
    enterLevel();
    player().solve();
    player().closeSuccessPanel();
    awaitWindow("SuperSaleWnd");
    EXPECT_FALSE(isOpen("FateWnd"));
    drive().tap("SuperSaleWnd/Button_close");
    awaitWindow("FateWnd");
    player().clearTheWay();
    EXPECT_TRUE(takesTyping());
}

TEST_F(Win, ANewPlayerGetsThroughEveryLessonAndNothingPilesUp) {
    boot();
    ASSERT_TRUE(drive().waitUntil([&] { return shows("MainWnd/StartHand"); }, 3));
    drive().tap("MainWnd/StartHand/Button_Level");
    awaitWindow("TutorialWnd");
    // Levels 1 and 2 are lessons on TutorialWnd. The ordinary levels after them are played by
    // win().
    for (int level = 1; level <= 2; ++level) {
        player().followLesson();
        player().closeSuccessPanel();
    }
    player().clearTheWay();
    while (player().level() < 30) player().win();
    // The three item lessons come up before level 30 and must have been marked as done on the way.
    for (const char* lesson : {"tutorial_item_30201", "tutorial_item_30301", "tutorial_item_30401"}) {
        EXPECT_TRUE(storedBool(lesson)) << lesson;
    }

    // Both screens get three seconds to settle, so that the one played through many levels and the
    // new one are compared at rest.
    drive().wait(3);
    const driver::Stats played = drive().stats();
    app::Global.uiMgr->switchTo("GameWnd");
    drive().wait(3);
    const driver::Stats fresh = drive().stats();
    // The four lights of the glow are kept once made.
    EXPECT_LE(played.nodes, fresh.nodes + 4);
    // Actions and jobs get no allowance, so even one left behind by an earlier level would show.
    EXPECT_EQ(played.actions, fresh.actions);
    EXPECT_EQ(played.jobs, fresh.jobs);
}

TEST_F(LevelTest, APopUpOpenedWithoutALevelClosesAndChargesNothing) {
    seedPlayer(30);
    boot();
    // The window's name is the part before the slash. These buttons normally act on a running
    // level; here they may do no more than close their window. Button_Continue, for one, would
    // otherwise cost 50 coins.
    for (const std::string path :
         {"GameReviveWnd/Button_Continue", "GameReviveWnd/Button_Close", "GameFailedWnd/Button_Retry",
          "GameAllCompleteWnd/Button_Ok", "GameChallengeUnlockWnd/Button_Later"}) {
        const std::string window = path.substr(0, path.find('/'));
        drive().open(window);
        awaitWindow(window);
        drive().tap(path);
        awaitClosed(window);
    }
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    EXPECT_EQ(coins(), 1000);
}

}  // namespace
