/*
 * Plays the game with its debug setting on and checks what the panel named DebugWnd does to a
 * seeded player. Tests type or tap through the driver, then read the result from the store, the
 * window list or the texts on screen. The level field opens a level, the coin field adds to the
 * balance, and input that is no number must change neither. Setting and seed must be in place
 * before the game boots, so bootWithPanel does all three.
 */
#include "support/game/GameTest.h"

namespace {

class DeveloperPanel : public GameTest {
protected:
    void bootWithPanel() {
        options.settings = {"Global.LEVEL_DEBUG=true"};
        seedPlayer(20, 250);
        boot();
    }

    void openOptions() {
        bootWithPanel();
        drive().tap("DebugWnd/Button_Options");
    }

    void enter(const std::string& option, const std::string& text) {
        drive().tap("DebugWnd/Input_" + option);
        // Six backspaces empty the field, which keeps six characters at most: 1234567 goes in as
        // 123456.
        drive().type("\b\b\b\b\b\b" + text);
        drive().tap("DebugWnd/Button_" + option);
    }
};

TEST_F(DeveloperPanel, PlayersNeverSeeIt) {
    boot();
    EXPECT_EQ(drive().scene().find("DebugWnd"), nullptr);
}

TEST_F(DeveloperPanel, AJumpOpensAFreshLevelThatExists) {
    openOptions();
    EXPECT_EQ(textOf("DebugWnd/Input_Level"), "20");
    for (const auto& [text, level] :
         {std::pair{"37", 37}, {"5000", 1000}, {"0", 1}, {"1e99", 1000}, {"-4", 1}, {" +8.9 ", 8}}) {
        SCOPED_TRACE(text);
        // Set to 3 anew in each round, so the 1 expected below can only come from the jump.
        store("game_dict_index", 3);
        enter("Level", text);
        EXPECT_EQ(storedInt("level"), level);
        EXPECT_EQ(storedInt("game_dict_index"), 1);
        EXPECT_THAT(drive().windows(), testing::ElementsAre(level > 2 ? "GameWnd" : "TutorialWnd"));
        drive().wait(1);
    }
}

TEST_F(DeveloperPanel, AJumpDoesNotResumeTheLevelInProgress) {
    openOptions();
    enter("Level", "20");
    const std::int64_t allGuesses = storedInt("game_guess");
    // One guess fewer marks the level as begun; a jump that resumed it would keep the lower
    // number.
    store("game_guess", allGuesses - 1);
    enter("Level", "20");
    EXPECT_EQ(storedInt("game_guess"), allGuesses);
}

TEST_F(DeveloperPanel, AnOpenLevelShowsTheChangedCoins) {
    openOptions();
    enter("Level", "20");
    enter("Coins", "75");
    EXPECT_EQ(textOf("GameWnd/Text_Coin"), "325");
}

TEST_F(DeveloperPanel, CoinsChangeButStayABalance) {
    openOptions();
    drive().tap("DebugWnd/Button_Coins");
    EXPECT_EQ(coins(), 350);
    // Amounts add up from row to row, so their order matters: 350 - 400 stops at 0, 2.7 adds 2,
    // and 123456 makes 123458.
    for (const auto& [text, balance] :
         {std::pair{"-400", 0}, {"2.7", 2}, {"1234567", 123'458}, {"1e99", 999'999'999}, {"-1e99", 0}}) {
        enter("Coins", text);
        EXPECT_EQ(coins(), balance) << text;
    }
    EXPECT_EQ(storedInt("costCoinNum"), 0);
}

TEST_F(DeveloperPanel, WhatIsNoNumberDoesNothing) {
    openOptions();
    // 1e999 overflows a double, while 1e99 is still a number and is only capped.
    for (const char* text :
         {"", " ", "abc", "12a", "1 2", "1,5", "-", "+-3", "nan", "inf", "-inf", "1e999"}) {
        enter("Level", text);
        enter("Coins", text);
        EXPECT_EQ(storedInt("level"), 20) << text;
        EXPECT_EQ(coins(), 250) << text;
        EXPECT_TRUE(isOpen("MainWnd")) << text;
    }
    drive().tap("DebugWnd/Button_Close");
    EXPECT_FALSE(shows("DebugWnd/Panel_Options"));
}

TEST_F(DeveloperPanel, TheBarKeepsUpWithTheStoreUntilItIsTapped) {
    bootWithPanel();
    drive().tap("DebugWnd/Button_Info");
    EXPECT_EQ(textOf("DebugWnd/Text_Recharge"), "Recharge:0");
    EXPECT_THAT(textOf("DebugWnd/Text_Class"), testing::MatchesRegex("Class:[a-z_]+"));
    EXPECT_EQ(textOf("DebugWnd/Text_Dictionary"), "Dictionary:1");

    store("RechargeCent", 1497);
    store("game_dict_index", 2);
    drive().wait(1);
    EXPECT_EQ(textOf("DebugWnd/Text_Recharge"), "Recharge:14.97");
    EXPECT_EQ(textOf("DebugWnd/Text_Dictionary"), "Dictionary:2");
    drive().tap("DebugWnd/Panel_Info");
    EXPECT_FALSE(shows("DebugWnd/Panel_Info"));
}

}  // namespace
