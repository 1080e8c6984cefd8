/*
 * Plays the daily challenge through the running game: a test stores a level, coins or a
 * half-played stage, enters the challenge, taps and types, then reads the labels, the cards and
 * the store. The stored stage is taken up on entering, so changes to it are made in the lobby. In
 * the card texts a capital with ! is a letter in its right place, a capital with ? belongs
 * elsewhere in the word, and a small letter is not in it. Relaunching stands for a killed game, so
 * what a test finds afterwards had already been saved.
 */
#include <algorithm>
#include <array>
#include <set>

#include "play/ChallengePlay.h"

namespace {

using testing::Contains, testing::ElementsAre;

using Challenge = ChallengePlay;

TEST_F(Challenge, EightDaysOfFiveStagesPayOnceEachAcrossAMonthsEndAndAClockChange) {
    // Central European time, written out as a rule so that it does not depend on the machine's
    // zone files: summer time starts on the last Sunday of March.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    constexpr std::int64_t kHour = 3600;
    // Half past midnight on 26 March 2026; the 29th has 23 hours.
    std::int64_t morning = 1'774'481'400;
    options.time = morning;
    seedPlayer(kLevel, kCoins);
    store("LastWheelCollectTime", 0);
    boot();
    const auto relaunchAt = [&](std::int64_t time) {
        // relaunch takes the seconds to let pass, not a time of day. Subtracting the game's clock
        // also takes off what was spent playing.
        relaunch(static_cast<double>(time - drive().game().system().clock().seconds()));
    };
    const auto holdings = [&] {
        return std::array{coins(), storedInt("item_30201"), storedInt("item_30301"), storedInt("item_30401")};
    };

    // From 26 March to 2 April, so the run crosses both the short Sunday and the end of the month.
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        awaitWindow("DailyLuckyWheelWnd");
        drive().tap("DailyLuckyWheelWnd/spin_btn");
        awaitWindow("PrizeWnd");
        awaitClosed("PrizeWnd");
        drive().wait(1);
        drive().tap("DailyLuckyWheelWnd/close_Btn");
        awaitClosed("DailyLuckyWheelWnd");

        // Counted after the wheel, whose prize would otherwise blur the sums below.
        const auto before = holdings();
        enter();
        std::set<std::string> usedToday;
        for (int stage = 1; stage <= 5; ++stage) {
            ASSERT_EQ(stageLabel(), fmt::format("STAGE:{}/5", stage));
            // insert reports false for a word already in the set, so no answer may come twice
            // within a day's five stages.
            for (const std::string& word : answers()) EXPECT_TRUE(usedToday.insert(word).second) << word;
            solveStage();
            collectReward();
        }
        // What the five stages pay together, each counted once.
        EXPECT_THAT(holdings(), ElementsAre(before[0] + 175, before[1] + 2, before[2] + 1, before[3] + 1));
        drive().back();
        drive().wait(1);
        drive().tap("ChallengeAllCompleteWnd/Button_Ok");
        EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));

        // Day 3 is 29 March, when the clocks go forward, so 23 hours lead to the next half past
        // midnight.
        morning += (day == 3 ? 23 : 24) * kHour;
        // Half past eleven at night is still the finished day, so the button stays hidden. An hour
        // later the next round expects a new day with a wheel and five new stages.
        relaunchAt(morning - kHour);
        EXPECT_FALSE(shows("MainWnd/Button_Challenge"));
        relaunchAt(morning);
    }
}

TEST_F(Challenge, ASolvedRowCostsAGuessAndOpensTheNextWithACleanKeyboard) {
    enterThreeRows();
    EXPECT_THAT(column(), ElementsAre("", "locked", "locked"));
    guess({"CAT", "ART"});
    // The row shows its latest guess, ART, and no longer CAT.
    EXPECT_THAT(column(), ElementsAre("A!rT!", "locked", "locked"));
    EXPECT_EQ(revealed(), "A_T");
    EXPECT_EQ(greyKeys(), "R");

    guess({"ACT"});
    EXPECT_THAT(column(), ElementsAre("A!C!T!", "", "locked"));
    // Four empty slots now, for CART: the letters found in the first row do not carry over.
    EXPECT_EQ(revealed(), "____");
    EXPECT_EQ(greyKeys(), "");
    EXPECT_FALSE(shows("ChallengeWnd/Lastword"));
    EXPECT_EQ(guessesLabel(), "GUESSES:7");
    // Each number holds one decimal digit per letter: 0 for the right place, 1 for not in the
    // word, 2 for elsewhere. CAT against ACT is 2, 2, 0. ART is 0, 1, 0, which loses its leading
    // zero and becomes 10.
    EXPECT_EQ(storedText("challenge_record"), R"([[["CAT",220],["ART",10],["ACT",0]]])");

    // Tags count from 1, so this is the second card of the locked third row, and Tip32 answers it.
    drive().tap(*drive().node("ChallengeWnd/Lock").childByTag(3)->childByTag(2));
    EXPECT_EQ(frameOf("ChallengeWnd/Tip32"), "challenge_Tips_GreenComplete.png");
}

TEST_F(Challenge, AWordRepeatedInItsRowCostsNothingButCountsAgainInTheNext) {
    bootPlayer();
    storeStage(10, R"({"ver":1,"words":["ACT","CAT"],"cards":["A","C","R","T"]})");
    enter();
    // The second ART is the repeat. Two of the ten guesses are spent, and the row keeps showing
    // RAT.
    guess({"ART", "RAT", "ART"});
    EXPECT_EQ(textOf("ChallengeWnd/Toast/Text"), "Repeated spelling!");
    EXPECT_EQ(guessesLabel(), "GUESSES:8");
    EXPECT_THAT(column(), ElementsAre("rA?T!", "locked"));

    // ACT solves the first row and leaves 7. ART is then new to the second row, so it costs a
    // guess and is marked against CAT.
    guess({"ACT", "ART"});
    EXPECT_EQ(guessesLabel(), "GUESSES:6");
    EXPECT_THAT(column(), ElementsAre("A!C!T!", "A?rT!"));
}

TEST_F(Challenge, AStageLeftHalfDoneComesBackExactly) {
    enterThreeRows();
    guess({"ART", "ACT", "CORE", "NEST"});
    const auto expectTheBoard = [&] {
        // Row 2 is CART. CORE finds C and R in place, NEST finds T, and the slots gather them into
        // C_RT although the row shows just the latest guess.
        EXPECT_THAT(column(), ElementsAre("A!C!T!", "nesT!", "locked"));
        EXPECT_EQ(revealed(), "C_RT");
        EXPECT_EQ(greyKeys(), "ENOS");
        EXPECT_EQ(guessesLabel(), "GUESSES:6");
        EXPECT_THAT(player().keys(), testing::UnorderedElementsAreArray(std::string("ACERTSON")));
        EXPECT_TRUE(shows("ChallengeWnd/Lastword"));
        EXPECT_FALSE(shows("ChallengeWnd/Input1"));
    };
    expectTheBoard();
    // Two letters typed but not entered; they must be gone after coming back.
    player().type("CA");
    leave();
    enter();
    expectTheBoard();
    relaunch();
    enter();
    expectTheBoard();
    // Already guessed before the relaunch. It is still known as a repeat, so neither the guesses
    // left nor the count of guesses made changes.
    guess({"CORE"});
    EXPECT_EQ(guessesLabel(), "GUESSES:6");
    EXPECT_EQ(storedInt("challenge_already_guess"), 4);
}

TEST_F(Challenge, AfterAResumeOnlyTheCurrentRowsGuessesLightTheGlow) {
    enterThreeRows();
    guess({"ACT"});
    relaunch();
    enter();
    // A, C and T all occur in CART. If the solved row's marks still counted, three of its four
    // letters would be known and the glow would be lit.
    EXPECT_FALSE(shows("ChallengeWnd/Lastword"));

    // Two greens and two oranges leave one letter to find.
    guess({"COST", "SCAR"});
    relaunch();
    enter();
    // COST puts C and T in place. SCAR finds A and R elsewhere, which the glow counts but the
    // slots do not show.
    EXPECT_EQ(revealed(), "C__T");
    EXPECT_TRUE(shows("ChallengeWnd/Lastword"));
}

TEST_F(Challenge, AKillAtAnyMomentOfTheWinPaysTheRewardExactlyOnce) {
    bootPlayer();
    // Moments after the last letter is typed. At 1.4 seconds and before, the win must not have
    // been saved; from 1.6 on, both the coins and the next stage must be.
    for (const double seconds : {0.2, 0.6, 1.4, 1.6, 3.3, 4.5, 7.0}) {
        SCOPED_TRACE(seconds);
        // Each round starts from the same coins and stage, so one round's reward cannot hide
        // another's.
        store("coin", kCoins);
        store("challenge_level", 1);
        storeStage(10);
        enter();
        guess({"ACT", "CART"});
        // Typed without the pause that guess adds, so that the waiting starts at the last letter.
        player().type("TRACE");
        // The tap comes at 3.1 seconds at the latest. For 4.5 that means a wait of 3.1, the tap,
        // and 1.4 more before the kill.
        drive().wait(std::min(seconds, 3.1));
        tapAnywhere();
        drive().wait(std::max(0.0, seconds - 3.1));

        relaunch();
        enter();
        if (seconds < 1.5) {
            EXPECT_EQ(coins(), kCoins);
            // Ten less ACT and CART. The winning word is not counted either, so the whole last row
            // is there to be solved again.
            EXPECT_EQ(guessesLabel(), "GUESSES:8");
            solveStage();
            collectReward();
        }
        EXPECT_EQ(stageLabel(), "STAGE:2/5");
        EXPECT_EQ(coins(), kCoins + 20);
        leave();
    }
}

TEST_F(Challenge, SavesThatMakeNoSenseGiveAFreshStageAndUnreadableOnesAreOnlyForgotten) {
    struct Case {
        const char* key;
        platform::Store::Value value;
        // True where the stage is expected to go on without the damaged value.
        bool resumes = false;
    };
    using namespace std::string_literals;
    bootPlayer();
    // Most cases are readable but contradict the stage: cards that lack letters of the words, a
    // count below zero or too large for 32 bits, a row outside 1 to 3, a brushed R that CART
    // needs. These must give up the whole stage. The last four, three texts that do not parse and
    // a negative count of guesses made, cost no more than themselves.
    for (const Case& damage : std::vector<Case>{
             {"challenge_info", R"({"ver":1,"words":["ACT","CART"],"cards":["A"]})"s},
             {"challenge_guess", -1},
             {"challenge_guess", 4'000'000'000},
             {"challenge_row", 0},
             {"challenge_row", 4},
             {"challenge_record", R"([[["CART",0]]])"s},
             {"challenge_record", R"([[],[],[["TRACE",0]]])"s},
             {"challenge_history", R"({"CART":true})"s},
             {"challenge_history", R"({"ART":true})"s},
             {"challenge_cache", R"({"logged":["ACT","CARTON"]})"s},
             {"challenge_cache", R"({"logged":["ACT","CORE","TRACE"]})"s},
             {"challenge_cache", R"({"hinted":{"5":2}})"s},
             {"challenge_cache", R"({"brushed":{"R":1}})"s},
             {"challenge_cache", "[1]"s},
             {"challenge_cache", "{"s, true},
             {"challenge_record", "[["s, true},
             {"challenge_history", "?"s, true},
             {"challenge_already_guess", -7, true},
         }) {
        SCOPED_TRACE(testing::PrintToString(damage.value));
        // Three guesses on row 2 tell a resumed stage from a fresh one, which has 12 guesses and
        // two rows.
        storeStage(3);
        store("challenge_row", 2);
        // Written last, since the damaged key may be one of those just set.
        store(damage.key, damage.value);
        enter();
        EXPECT_EQ(guessesLabel(), damage.resumes ? "GUESSES:3" : "GUESSES:12");
        EXPECT_EQ(column(), damage.resumes ? (Words{"A!C!T!", "", "locked"}) : (Words{"", "locked"}));
        leave();
    }
}

TEST_F(Challenge, ARowSolvedWithTheLastGuessStillLeadsToTheReviveButTheLastRowWins) {
    enterThreeRows(1);
    // Solves the row and uses up the only guess, so the C typed next must not appear.
    guess({"ACT"});
    player().type("C");
    EXPECT_FALSE(shows("ChallengeWnd/Input1"));
    awaitWindow("GameReviveWnd");
    drive().tap("GameReviveWnd/Button_Continue");
    awaitClosed("GameReviveWnd");
    EXPECT_EQ(coins(), kCoins - 60);
    EXPECT_EQ(guessesLabel(), "GUESSES:5");

    // The revive gave five guesses. These four take one each, the last solving the second row.
    guess({"CORE", "NEST", "CANT", "CART"});
    EXPECT_EQ(guessesLabel(), "GUESSES:1");
    // Only TRACE is left to type. It spends the last guess, and winning must come before asking
    // for another revive.
    solveStage();
    EXPECT_THAT(drive().windows(), ElementsAre(kScreen));
}

TEST_F(Challenge, AFailedStageIsDealtAfreshOnRetryAndOnTheNextVisit) {
    bootPlayer();
    for (const std::string button : {"Button_Retry", "Button_Close"}) {
        SCOPED_TRACE(button);
        storeStage(2);
        enter();
        // Spends both guesses: ACT solves its row, CORE misses the next.
        guess({"ACT", "CORE"});
        awaitWindow("GameReviveWnd");
        drive().tap("GameReviveWnd/Button_Close");
        awaitWindow("GameFailedWnd");
        EXPECT_THAT(textOf("GameFailedWnd/Fnt_Title"), testing::HasSubstr("STAGE"));
        drive().tap("GameFailedWnd/" + button);
        drive().wait(1);
        // Retry deals the new stage in the open window, while Close leads back to the lobby.
        if (button == "Button_Close") enter();

        EXPECT_EQ(guessesLabel(), "GUESSES:12");
        EXPECT_THAT(column(), ElementsAre("", "locked"));
        EXPECT_EQ(greyKeys(), "");
        EXPECT_EQ(storedText("challenge_record"), "");
        guess({answers().front()});
        // The count starts again at 1, without the two guesses of the failed stage.
        EXPECT_EQ(storedInt("challenge_already_guess"), 1);
        leave();
    }
    EXPECT_EQ(coins(), kCoins);
}

TEST_F(Challenge, DrummingOnTheStagePanelSetsUpOneStage) {
    options.platform = Target::Android;
    enterThreeRows();
    drive().phone().interstitial = false;
    solveStage();
    // Drops the calls made so far, so the stage's first log-in is not counted below.
    drive().takeCalls();
    ASSERT_TRUE(drive().waitUntil(
        [&] {
            // Taps again at each check until the panel is gone, so several taps can land while it
            // closes.
            tapAnywhere();
            return !shows("SuccessPanel");
        },
        5));
    // Leaves time for a second setup, if one had been started, to show in the events and coins.
    drive().wait(5);
    EXPECT_THAT(takeEvents(), Contains(testing::HasSubstr("DailyChallenge_LogIn")).Times(1));
    EXPECT_EQ(stageLabel(), "STAGE:2/5");
    EXPECT_EQ(coins(), kCoins + 20);
    EXPECT_EQ(textOf("ChallengeWnd/Text_Coin"), "1,020");
}

TEST_F(Challenge, TheLastStageDoesNotPayAgainOnceTheDayIsWon) {
    bootPlayer();
    // One past the fifth stage, which marks the day as won.
    store("challenge_level", 6);
    // Opened directly, because the lobby hides its button once the day is won.
    drive().open(kScreen);
    EXPECT_EQ(stageLabel(), "STAGE:5/5");
    solveStage();
    collectReward();
    EXPECT_TRUE(isOpen("ChallengeAllCompleteWnd"));
    EXPECT_EQ(coins(), kCoins);
    EXPECT_EQ(storedInt("item_30201"), 0);
    EXPECT_EQ(storedInt("challenge_level"), 6);
}

TEST_F(Challenge, AStageThatCannotBeDealtLeavesThePlayerInTheLobby) {
    std::string stages;
    for (int stage = 1; stage <= 5; ++stage) {
        // Doubled braces come out of fmt as single ones. The first stage opens the JSON array and
        // the others begin with a comma; the closing bracket is added when the patch is written.
        stages += fmt::format(R"({}{{"challenge_level": {}, "correct_letter_num": [26], "letter_num": 8,
            "guesses": 9, "reward": [[30101, 20]]}})",
                              stage == 1 ? '[' : ',', stage);
    }
    patch("data/daily_challenge.json", stages + "]");
    bootPlayer();
    drive().tap("MainWnd/Button_Challenge");
    EXPECT_THAT(drive().windows(), ElementsAre("MainWnd"));
    // No word has the 26 letters asked for, so dealing fails, and the fault must name that length.
    EXPECT_THAT(drive().takeFaults(), ElementsAre(testing::HasSubstr("26 letters")));
}

TEST_F(Challenge, OnlyTheItemsThatALevelHasTaughtAreOffered) {
    struct Case {
        int level;
        bool taught;
        bool showsFill;
    };
    bootPlayer();
    // Level 21 is where the item is taught: before it the button is hidden even with the flag set,
    // on it the flag decides, and after it the button shows without the flag.
    for (const Case& each :
         {Case{20, true, false}, Case{21, false, false}, Case{21, true, true}, Case{22, false, true}}) {
        store("level", each.level);
        store("tutorial_item_30301", each.taught);
        enter();
        EXPECT_EQ(shows("ChallengeWnd/Button_Fill"), each.showsFill) << each.level;
        EXPECT_TRUE(shows("ChallengeWnd/Button_Brush"));
        // The item's tutorial belongs to the levels and must not open here, not even on level 21.
        EXPECT_FALSE(shows("ItemTutorial"));
        leave();
    }
}

TEST_F(Challenge, ItReportsItsOwnEventsAndLeavesTheLevelAlone) {
    options.platform = Target::Android;
    bootPlayer();
    drive().phone().interstitial = false;
    store("challenge_level", 2);
    storeStage(2);
    // Clears the events of the start, since the list below must match in full and in order.
    drive().takeCalls();
    enter();
    // TTT must cost nothing. Of the two guesses ACT takes one and CORE the other, so the revive
    // window comes after CORE and not before the hint.
    guess({"TTT", "ACT"});
    drive().tap("ChallengeWnd/Button_Hint");
    drive().wait(1);
    EXPECT_EQ(revealed(), "C___");
    drive().tap("ChallengeWnd/Button_Record");
    awaitWindow("ChallengeRecordWnd");
    drive().tap("ChallengeRecordWnd/Button_Close");
    awaitClosed("ChallengeRecordWnd");
    guess({"CORE"});
    awaitWindow("GameReviveWnd");
    drive().tap("GameReviveWnd/Button_Continue");
    awaitClosed("GameReviveWnd");
    solveStage();
    collectReward();

    // Right@4 counts ACT, CORE, CART and TRACE, again without TTT. The final log-in already
    // belongs to stage 3.
    EXPECT_THAT(
        takeEvents(),
        ElementsAre("DailyChallenge_LogIn [Level@2] 0", "Hit [type@change] 0",
                    "DailyChallenge_Wrong [Level@2] 0", testing::ContainsRegex("Hint .*Change@1, ChangeLv@2"),
                    "Change_CostMoney [Level@2, CostMoney@60, isFree@1] 60",
                    "DailyChallenge_Hit [type@Record, Level@2] 0", "DailyChallenge_BuyShow [Level@2] 0",
                    "DailyChallenge_BuyGuess [Level@2] 0", "DailyChallenge_Right [Level@2, Right@4] 0",
                    "DailyChallenge_LogIn [Level@3] 0"));
    EXPECT_EQ(storedInt("level"), kLevel);
    // Saves of the ordinary level; playing the challenge must not create them.
    for (const char* key :
         {"game_cards", "game_guess", "game_cache", "game_revive_num", "Start_level_tick"}) {
        EXPECT_FALSE(drive().store().get(key)) << key;
    }
}

class ChallengeRecord : public ChallengePlay {
protected:
    void openRecord() {
        drive().tap("ChallengeWnd/Button_Record");
        awaitWindow("ChallengeRecordWnd");
    }

    std::vector<engine::Node*> sections() {
        // One section for each word guessed at. They are found as the children of the node that
        // holds the first, Node_Part.
        return drive().node("ChallengeRecordWnd/Node_Part").parent()->children();
    }
};

TEST_F(ChallengeRecord, ListsEveryGuessInItsColoursUnderItsWord) {
    enterThreeRows();
    openRecord();
    // With no guess made yet there is no section to show.
    EXPECT_FALSE(shows("ChallengeRecordWnd/Node_Part"));
    drive().back();
    drive().wait(1);
    drive().tap("ChallengeRecordWnd/Button_Close");
    awaitClosed("ChallengeRecordWnd");

    guess({"CAT", "ART", "ACT", "CORE"});
    openRecord();
    ASSERT_EQ(sections().size(), 2);
    const engine::Node& first = *sections()[0]->find("Panel_Card");
    const engine::Node& title = *sections()[1]->find("Text_Stage");
    EXPECT_EQ(cardsIn(first), "C?A?T!A!rT!A!C!T!");
    // CORE measured against CART, the second word, and not against the first.
    EXPECT_EQ(cardsIn(*sections()[1]->find("Panel_Card")), "C!oR!e");
    EXPECT_EQ(textOf("ChallengeRecordWnd/Text_Stage"), "------  Word 1  ------");
    // y grows upwards, so the second title must start no higher than the lower edge of the first
    // word's cards.
    EXPECT_LE(title.worldBox().top(), first.worldBox().y);
    EXPECT_FALSE(shows("ChallengeRecordWnd/Text_Empty"));
}

TEST_F(ChallengeRecord, ALongRecordScrollsFromItsFirstGuessToItsLast) {
    enterThreeRows();
    app::rules::ChallengeGuessRecord record;
    // Ten guesses for each of rows 1 to 3. 101 stands for 0, 1, 0, 1: CORE against CART has C and
    // R in place, O and E not in the word.
    for (int i = 0; i < 30; ++i) record.add(1 + i / 10, {"CORE", 101});
    store("challenge_record", record.text());
    openRecord();
    const engine::Rect view = drive().node("ChallengeRecordWnd/Scroll_Record").worldBox();
    const engine::Node& last = *app::cardsOf(*sections().back()->find("Panel_Card")).back();
    EXPECT_TRUE(view.contains(drive().node("ChallengeRecordWnd/Text_Stage").worldPosition()));
    EXPECT_FALSE(view.contains(last.worldPosition()));
    // Each drag moves by nearly the height of the view, and four are enough to reach the end.
    for (int i = 0; i < 4; ++i)
        drive().drag({view.center().x, view.y + 20}, {view.center().x, view.top()}, 0.3);
    // Lets the scrolling come to rest before the position is read.
    drive().wait(2);
    EXPECT_TRUE(view.contains(last.worldPosition()));
}

class ChallengeShapes : public ChallengePlay, public testing::WithParamInterface<platform::PixelSize> {
protected:
    engine::Rect boxOf(const std::string& path) { return drive().node(path).worldBox(); }

    // Two opposite corners are enough, since both boxes are upright rectangles.
    static bool holds(const engine::Rect& outer, const engine::Rect& inner) {
        return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
    }
};

TEST_P(ChallengeShapes, TheLargestStageFitsAboveABannerFromTheFirstVisitToItsReward) {
    options.platform = Target::Android;
    options.size = GetParam();
    bootPlayer();
    // Brings back the tutorial of a first visit, whose tip and prompt must fit as well.
    store("tutorial_challenge", false);
    store("challenge_level", 5);
    // Five rows of three to seven letters, and 25 keys, one for each letter but Q.
    const app::rules::ChallengeStageInfo stage{{"FOX", "JUMP", "BRICK", "WEALTH", "DYNASTY"},
                                               "ABCDEFGHIJKLMNOPRSTUVWXYZ"};
    storeStage(30, stage.text());
    enter();
    // The banner's height is in pixels of the device; dividing by the scale factor gives the units
    // that the nodes use.
    const float banner =
        static_cast<float>(drive().phone().banner) / engine::Director::get().contentScaleFactor();
    const engine::Rect screen{0, banner, engine::screenSize().width, engine::screenSize().height - banner};

    const engine::Rect tip = boxOf("ChallengeTutorial/Sprite_Tip");
    const engine::Rect prompt = boxOf("ChallengeTutorial/Text_Start");
    EXPECT_TRUE(holds(screen, tip));
    EXPECT_TRUE(holds(screen, prompt));
    EXPECT_FALSE(tip.intersects(prompt));
    tapAnywhere();
    EXPECT_TRUE(storedBool("tutorial_challenge"));

    const engine::Rect tray = boxOf("ChallengeWnd/Image_Map2");
    EXPECT_TRUE(holds(tray, boxOf("ChallengeWnd/Panel_Map2")));
    for (const std::string other : {"Image_Map1", "Center/Text_Num", "Button_Record", "Button_Fill"}) {
        EXPECT_FALSE(tray.intersects(boxOf("ChallengeWnd/" + other))) << other;
    }
    // About as wide as a key of a phone's own keyboard.
    constexpr float kSmallestKey = 63;
    for (const app::WordCard* key : app::cardsOf(drive().node("ChallengeWnd/Panel_Cards"))) {
        const float side = key->scale() * app::NORMAL_BOUND;
        const engine::Vec2 at = key->worldPosition();
        EXPECT_GE(side, kSmallestKey);
        // The key's position is its middle, so half a side is taken off to get the lower left
        // corner.
        EXPECT_TRUE(holds(screen, {at.x - side / 2, at.y - side / 2, side, side}));
    }

    solveStage();
    const auto entries = drive().node("SuccessPanel/Node_Reward").children();
    ASSERT_EQ(entries.size(), 3);
    // Moves to the right with each entry. An icon must start beyond the number before it, and the
    // last number must end on the screen.
    float edge = 0;
    for (const engine::Node* entry : entries) {
        EXPECT_GT(entry->find("Image_Icon")->worldBox().x, edge);
        edge = entry->find("Text_Num")->worldBox().right();
    }
    EXPECT_LT(edge, screen.right());
    EXPECT_EQ(textOf("SuccessPanel/Node_Reward/Text_Num"), "+60");
}

// From a long phone to a 3:4 tablet, with the window's own shape of 768 by 1364 between them.
INSTANTIATE_TEST_SUITE_P(, ChallengeShapes,
                         testing::Values(platform::PixelSize{1080, 2340}, platform::PixelSize{768, 1364},
                                         platform::PixelSize{768, 1024}));

}  // namespace
