/*
 * Checks the window that offers the two challenge modes, each on a card that is either open or
 * shut with a reason. Every test boots a lobby first, then stores level, stage, day and runs, and
 * only then opens the window, which reads them. The visible state of a card is folded into one
 * string, so text and touchability are compared together. Other tests let the clock pass midnight
 * or check what closing leaves behind.
 */
#include "app/Global.h"
#include "app/define/WndParams.h"
#include "app/manager/PopWindowManager.h"
#include "engine/widget/LoadingBar.h"
#include "support/game/GameTest.h"

namespace {

const std::string kChooser = "ChallengeStartWnd";
const std::string kChallenge = kChooser + "/Button_Game1";
const std::string kWorm = kChooser + "/Button_Game2";

class ModeChooser : public GameTest {
protected:
    struct Today {
        int level;
        int stage;
        int day;
        int runs;
    };

    void bootLobby() {
        seedPlayer(20);
        boot();
    }

    // The values are written before the window opens, so it shows them from the start.
    void openChooser(const Today& today) {
        store("level", today.level);
        store("challenge_level", today.stage);
        store("challenge_snake_day", today.day);
        store("challenge_snake_num", today.runs);
        drive().open(kChooser);
        awaitWindow(kChooser);
    }

    // Every notice that the card shows, and whether it can be tapped.
    std::string stateOf(const std::string& card) {
        // Joins the visible texts and puts brackets round them if the card takes no touches. It
        // also checks that colour and touch agree: white exactly when the card can be tapped.
        std::string state;
        for (const char* text : {"/Text_Info", "/Text_Level", "/Text_Left", "/Text_Time"}) {
            if (shows(card + text)) state += textOf(card + text);
        }
        const engine::Node& button = drive().node(card);
        EXPECT_EQ(button.color() == engine::kWhite, button.takesTouches());
        return button.takesTouches() ? state : "(" + state + ")";
    }
};

TEST_F(ModeChooser, EachCardSaysWhetherAndWhyItsModeIsShut) {
    // Level 15 must be completed, so 16 is the first level that opens the challenge. The stage
    // counts from 1, so stage 5 reads "4/5", and 2 of the 3 daily runs leave one chance.
    const struct {
        Today today;
        const char* challenge;
        const char* worm;
    } cases[] = {
        {{15, 1, 1, 0}, "(Complete Level 15 to unlock)", "(Day 2 unlock)"},
        {{16, 1, 2, 0}, "0/5", "Chance left: 3"},
        {{16, 5, 9, 2}, "4/5", "Chance left: 1"},
    };
    bootLobby();
    for (const auto& each : cases) {
        openChooser(each.today);
        EXPECT_EQ(stateOf(kChallenge), each.challenge);
        EXPECT_EQ(stateOf(kWorm), each.worm);
        drive().tap(kChooser + "/Button_Close");
        awaitClosed(kChooser);
    }
}

TEST_F(ModeChooser, UsedUpModesCountDownAndReopenAtMidnight) {
    const double midnight = kStartTime + kDay / 2.0;
    options.time = midnight - 60;
    bootLobby();
    openChooser({16, 6, 2, 3});
    // Waits up to a fixed moment, however long the boot and the opening took. With 9.5 seconds
    // left the countdown rounds up to 10.
    drive().wait(midnight - 9.5 - drive().game().system().clock().now());
    EXPECT_EQ(stateOf(kChallenge), "(Time Left: 00:00:10)");
    EXPECT_EQ(stateOf(kWorm), "(Time Left: 00:00:10)");
    drive().tap(kWorm);
    EXPECT_TRUE(isOpen(kChooser));

    // Runs half a second past midnight with the window still open, so the cards must refresh in
    // place.
    drive().wait(10);
    EXPECT_EQ(stateOf(kChallenge), "0/5");
    EXPECT_EQ(stateOf(kWorm), "Chance left: 3");
    EXPECT_EQ(storedInt("challenge_snake_day"), 3);
    drive().tap(kWorm);
    EXPECT_THAT(drive().windows(), testing::ElementsAre("ChallengeWormWnd"));
}

TEST_F(ModeChooser, AResetThatIsOverdueHappensAsItOpens) {
    bootLobby();
    // A reset time of zero is long past. The worm card opening proves that the day moved on as
    // well, since day 1 alone would keep it shut.
    store("challenge_time", 0);
    openChooser({16, 6, 1, 3});
    EXPECT_EQ(stateOf(kChallenge), "0/5");
    EXPECT_EQ(stateOf(kWorm), "Chance left: 3");
}

TEST_F(ModeChooser, TheChallengeCardShowsItsProgressAndClosesTheLobby) {
    bootLobby();
    openChooser({16, 3, 1, 0});
    // Stage 3 means two of five are done, hence 40 percent.
    EXPECT_EQ(dynamic_cast<engine::LoadingBar&>(drive().node(kChallenge + "/Bar_Level")).percent(), 40);
    drive().tap(kChallenge);
    EXPECT_TRUE(isOpen("ChallengeWnd"));
    EXPECT_FALSE(isOpen("MainWnd"));
    EXPECT_FALSE(isOpen(kChooser));
}

TEST_F(ModeChooser, ClosingTellsTheOpenerOnceAndClearsTheBlur) {
    bootLobby();
    int told = 0;
    app::Global.popwndMgr->open(kChooser, app::ChallengeStartParams{.closeCallback = [&] { ++told; }});
    awaitWindow(kChooser);
    EXPECT_TRUE(shows("Blur"));
    drive().back();
    // The second press comes while the window is closing. It must neither call the opener again
    // nor reach the lobby, where it would open QuitWnd.
    drive().back();
    drive().wait(1);
    EXPECT_EQ(told, 1);
    EXPECT_THAT(drive().windows(), testing::ElementsAre("MainWnd"));
    EXPECT_FALSE(shows("Blur"));
}

}  // namespace
