/*
 * Plays the worm challenge by touch and reads the outcome from the nodes on the screen: the place
 * of the head and the rows, the hearts, the score and the coins. The fixture seeds a player, opens
 * the window through the challenge screen and can play a whole run, picking the next row and
 * dragging the head to a place that suits it. Changes to the rows or the options have to come
 * before openWorm(), because it boots the client. Tiles vanish during a run, so one that is
 * watched over time is held by an engine::Ref, which turns false when the tile is gone.
 */
#include <algorithm>
#include <array>

#include "app/Global.h"
#include "app/manager/UIManager.h"
#include "phone/Switches.h"
#include "support/game/GameTest.h"

namespace {

using engine::Node;

const std::string kWorm = "ChallengeWormWnd";
constexpr int kRightWord = 1;

class Worm : public GameTest {
protected:
    void SetUp() override { options.size = {768, 1364}; }

    // On the day of the first theme, with the lobby closed.
    void openWorm(bool firstVisit = false) {
        seedPlayer(20);
        // The flag means that the lesson is done, so a first visit stores false. It is written
        // before the boot, along with the day.
        store("tutorial_snake", !firstVisit);
        store("challenge_snake_day", 1);
        boot();
        drive().open("ChallengeStartWnd");
        awaitWindow("ChallengeStartWnd");
        drive().tap("ChallengeStartWnd/Button_Game2");
        awaitWindow(kWorm);
    }

    // Rows of four blocks, which no worm gets past.
    void layWalls(std::initializer_list<int> points) {
        // Builds a JSON list by hand: {2, 5} gives two objects, with points 2 and 5, parted by a
        // comma. The opening bracket comes with the first point, so at least one is needed.
        std::string rows;
        for (const int point : points) {
            rows += (rows.empty() ? R"([{"point": )" : R"(, {"point": )") + std::to_string(point) +
                    R"(, "block_size_type": 3, "word_stage_id": 0, "block_num": 4})";
        }
        patch("data/mode_snake.json", rows + "]");
    }

    Node& part(const std::string& path) { return drive().node(kWorm + "/" + path); }
    bool showsPart(const std::string& path) { return shows(kWorm + "/" + path); }
    bool awaitPart(const std::string& path, double seconds = 15) {
        return drive().waitUntil([&] { return showsPart(path); }, seconds);
    }
    void tap(const std::string& path) { drive().tap(kWorm + "/" + path); }
    void startRun() { drive().tap(engine::screenCenter()); }

    // Found also while the worm blinks.
    engine::Vec2 head() { return part("Map").find("Sprite_Part1")->worldPosition(); }
    std::vector<Node*> tiles() { return part("Node_Tiles").children(); }
    // The height of the first tile within its parent, which falls as the run goes on; tests
    // compare two readings to see whether anything moved. at() throws when there are no tiles.
    float firstRowY() { return tiles().at(0)->position().y; }

    int hearts() {
        // A heart counts while it shows the picture of a full one.
        return static_cast<int>(std::ranges::count_if(std::array{"1", "2", "3"}, [&](const char* number) {
            return frameOf(kWorm + "/Sprite_Heart" + number) == "Worm_game_heart1.png";
        }));
    }

    // The nearest row that is not behind the worm yet, once its middle has come out from under the hedge.
    std::vector<Node*> rowInSight() {
        // Distances in the layout grow with the map's scale, so the margins below are multiplied
        // by it. With a scale of 1, the head at 300 and Top at 1264, the hedge is at 1200 and
        // tiles from 240 to 1180 are in sight.
        const float scale = part("Map").scale();
        const float hedge = part("Top").worldPosition().y - 64 * scale;
        std::vector<Node*> row;
        for (Node* tile : tiles()) {
            const float y = tile->worldPosition().y;
            if (y < head().y - 60 * scale || y > hedge - 20 * scale) continue;
            // The first tile that fits sets the row, and others join if their height is exactly
            // the same. This takes the nearest row as long as the children stand in the order in
            // which the rows arrive.
            if (row.empty() || tile->position().y == row[0]->position().y) row.push_back(tile);
        }
        return row;
    }

    // The middle of the right word, or the place that is farthest from every block.
    static float safeX(const std::vector<Node*>& row) {
        const auto right = std::ranges::find(row, kRightWord, &Node::tag);
        if (right != row.end()) return (*right)->worldPosition().x;
        // The distance from x to the nearest block's middle. It starts at the screen's width,
        // which no block on the screen exceeds.
        const auto clearance = [&](float x) {
            float least = engine::screenSize().width;
            for (const Node* block : row) least = std::min(least, std::abs(block->worldPosition().x - x));
            return least;
        };
        std::vector<float> places;
        // Tries 85 places, one per percent of the width, keeping 8 percent from either edge. On a
        // screen 100 wide with blocks at 20 and 80, the choice is 50, which is 30 away from both,
        // while 8 would be 12 away from the nearer one.
        for (int percent = 8; percent <= 92; ++percent) {
            places.push_back(engine::screenSize().width * static_cast<float>(percent) / 100);
        }
        return std::ranges::max(places, {}, clearance);
    }

    void dragHeadTo(float x, double seconds) {
        // The finger starts at the head's own x, so that it travels just as far as the head has
        // to.
        const engine::Vec2 from{head().x, 400};
        drive().drag(from, {x, from.y}, seconds);
    }

    // A player who sees only what is on the screen, takes 0.3 s to react and as long to read each word, and
    // half a second for a drag.
    void steerToTheEnd() {
        startRun();
        // Ends when the run has failed, or when no row has come into sight for 8 seconds, as
        // happens after the last one.
        while (drive().waitUntil([&] { return !rowInSight().empty(); }, 8) && !showsPart("Node_Failed")) {
            const std::vector<Node*> row = rowInSight();
            // The plain pointers in row may go stale during the waits below, so the tile is held
            // by a Ref, and the target x is worked out before any time passes.
            const engine::Ref<Node> tile = row[0];
            const bool hasWords = std::ranges::count(row, kRightWord, &Node::tag) > 0;
            const float x = safeX(row);
            // A row of three words takes 0.3 + 0.9 = 1.2 seconds; a row of blocks without a right
            // word takes 0.3.
            drive().wait(0.3 + (hasWords ? 0.3 * static_cast<double>(row.size()) : 0));
            dragHeadTo(x, 0.5);
            // Without this wait the next pass would find the same row again and steer for it
            // twice.
            drive().waitUntil([&] { return !tile || rowInSight().empty() || rowInSight()[0] != tile.get(); },
                              8);
        }
    }

    void failRun() {
        // Three rows for three hearts, set far enough apart for each to cost one.
        layWalls({2, 5, 8});
        openWorm();
        startRun();
        ASSERT_TRUE(awaitPart("Node_Failed"));
    }
};

class WormOnEveryShape : public Worm, public testing::WithParamInterface<platform::PixelSize> {
    // Replaces the fixed size of the base fixture with that of the current shape.
    void SetUp() override { options.size = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Shapes, WormOnEveryShape,
                         testing::Values(platform::PixelSize{1080, 2340}, platform::PixelSize{768, 1364},
                                         platform::PixelSize{768, 1024}));

TEST_P(WormOnEveryShape, AnUnhurriedPlayerCatchesEveryWordAndIsPaidOnce) {
    openWorm();
    EXPECT_EQ(textOf(kWorm + "/Text_Title"), "Animals");
    steerToTheEnd();
    ASSERT_TRUE(showsPart("Node_Success"));
    EXPECT_EQ(textOf(kWorm + "/Text_Score"), "Word: 10/10");
    EXPECT_EQ(hearts(), 3);
    EXPECT_EQ(textOf(kWorm + "/Fnt_Gold"), "+50");

    // Found before the first tap, since the button may be gone by the second. Two quick taps must
    // still pay once: 1000 + 50.
    const engine::Vec2 collect = part("Button_Collect").worldBox().center();
    drive().tap(collect);
    drive().tap(collect);
    EXPECT_TRUE(isOpen("PrizeWnd"));
    awaitWindow("MainWnd");
    EXPECT_THAT(drive().windows(), testing::ElementsAre("MainWnd"));
    EXPECT_EQ(coins(), 1050);
}

TEST_P(WormOnEveryShape, RowsAndTheGoalComeAndGoOutOfSight) {
    patch("data/mode_snake.json",
          R"([{"point": 12, "block_size_type": 3, "word_stage_id": 0, "block_num": 1}])");
    openWorm();
    startRun();
    // The tolerance for the last check: a block may vanish up to this far before it has wholly
    // left the screen.
    const float step = 5 * part("Map").scale();

    ASSERT_TRUE(drive().waitUntil([&] { return !tiles().empty(); }, 10));
    const engine::Ref<Node> block = tiles()[0];
    // Heights grow upwards, so a lower edge at or above the screen's height means that the block
    // appears out of sight.
    EXPECT_GE(block->worldBox().y, engine::screenSize().height);
    ASSERT_TRUE(awaitPart("Sprite_Goal"));
    EXPECT_GE(part("Sprite_Goal").worldBox().y, engine::screenSize().height);

    // Steers clear of the block, so that it leaves at the bottom and is not removed by a
    // collision.
    dragHeadTo(safeX({block.get()}), 0.2);
    float lastTop = 0;
    ASSERT_TRUE(drive().waitUntil(
        [&] {
            // Noted as long as the block lives; the last value is where its upper edge was just
            // before it vanished.
            if (block) lastTop = block->worldBox().top();
            return !block;
        },
        10));
    EXPECT_LE(lastTop, step + 0.01F);
}

TEST_F(Worm, AKillOnTheSuccessWindowNeitherLosesNorDoublesTheReward) {
    for (const bool collected : {false, true}) {
        store("challenge_time", 0);
        openWorm();
        steerToTheEnd();
        EXPECT_EQ(coins(), 1000) << "before it is collected";
        if (collected) tap("Button_Collect");
        // Collected or not, the reward must be there after the first relaunch, and the second
        // relaunch must not add it again.
        relaunch();
        EXPECT_EQ(textOf("MainWnd/Text_Coin"), "1,050");
        relaunch();
        EXPECT_EQ(coins(), 1050);
        kill();
    }
}

TEST_F(Worm, APrizeThatIsSweptAwayLeavesNoLobbyUnderTheNextScreen) {
    openWorm();
    steerToTheEnd();
    tap("Button_Collect");
    // Leaves while the prize is still on its way to the lobby. The coins must be kept, and no
    // MainWnd may turn up beneath the new screen.
    app::Global.uiMgr->switchTo("GameWnd");
    EXPECT_THAT(drive().windows(), testing::ElementsAre("GameWnd"));
    EXPECT_EQ(coins(), 1050);
}

TEST_F(Worm, TheFirstTouchStartsAndSteersButNeverOffTheTrack) {
    openWorm();
    const float waitingAt = firstRowY();
    drive().wait(1);
    EXPECT_EQ(firstRowY(), waitingAt);

    // A pull of 750 would carry the head far past the edge. It stops 330 from the middle of the
    // 768 wide screen, at 714 here and at 54 on the way back. The same drag is also the touch that
    // starts the run.
    drive().drag({10, 400}, {760, 400}, 0.2);
    EXPECT_FALSE(showsPart("Text_Start"));
    EXPECT_LT(firstRowY(), waitingAt);
    EXPECT_NEAR(head().x, 384 + 330, 0.1);
    drive().drag({760, 400}, {10, 400}, 0.2);
    EXPECT_NEAR(head().x, 384 - 330, 0.1);
}

TEST_F(Worm, OneCollisionCostsOneHeartAndAnEmptyHandedRunStillEnds) {
    layWalls({2, 3});
    openWorm();
    startRun();
    ASSERT_TRUE(drive().waitUntil([&] { return hearts() < 3; }, 5));
    // Two rows of four are eight blocks; seven are left, so the collision removed just the block
    // that was hit.
    EXPECT_EQ(tiles().size(), 7U);
    // No second heart may go in the time right after the collision.
    drive().wait(0.95);
    EXPECT_EQ(hearts(), 2);

    drive().wait(0.5);
    tap("Button_Pause");
    // Once the finish line is passed the pause button does nothing, and the run must end by
    // itself, here with no words and no gold.
    EXPECT_FALSE(showsPart("Node_Pause")) << "past the finish line";
    ASSERT_TRUE(awaitPart("Node_Success"));
    EXPECT_EQ(textOf(kWorm + "/Fnt_Gold"), "+0");
    tap("Button_Collect");
    awaitWindow("MainWnd");
    EXPECT_THAT(drive().windows(), testing::ElementsAre("MainWnd"));
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Worm, AWrongWordCostsAHeartAndScoresNothing) {
    openWorm();
    const std::vector<Node*> row = rowInSight();
    // The other words in the row carry the tag 0. The row can be read before the run starts, and
    // the drag below then starts it.
    const engine::Ref<Node> wrong = *std::ranges::find(row, 0, &Node::tag);
    dragHeadTo(wrong->worldPosition().x, 0.3);
    ASSERT_TRUE(drive().waitUntil([&] { return hearts() == 2; }, 5));
    // The wrong word is used up by the collision, just as a block is.
    EXPECT_FALSE(wrong);
    EXPECT_EQ(textOf(kWorm + "/Text_Score"), "Word: 0/10");
}

TEST_F(Worm, NothingMovesDuringThePauseAndItsCountdown) {
    openWorm();
    tap("Button_Pause");
    tap("Button_Continue");
    // With no run under way there is nothing to count down to, so the window goes straight back to
    // waiting for the first touch.
    EXPECT_FALSE(showsPart("Text_Count")) << "before the first touch";
    EXPECT_TRUE(showsPart("Text_Start"));

    startRun();
    tap("Button_Pause");
    const float pausedAt = firstRowY();
    const engine::Vec2 headAt = head();
    drive().wait(2);
    tap("Button_Continue");
    // The drag of 0.5 seconds and the wait of 0.45 make about one second per round, so each round
    // meets the next number. Meanwhile the pause button, the back key and the drag must all be
    // ignored.
    for (const char* number : {"3", "2", "1"}) {
        tap("Button_Pause");
        drive().back();
        drive().drag({100, 400}, {600, 400}, 0.5);
        EXPECT_FALSE(showsPart("Node_Pause"));
        EXPECT_EQ(textOf(kWorm + "/Text_Count"), number);
        // Compared for equality on purpose: even a tiny movement during the countdown would be
        // wrong.
        EXPECT_EQ(firstRowY(), pausedAt);
        EXPECT_EQ(head(), headAt);
        drive().wait(0.45);
    }
    EXPECT_FALSE(showsPart("Text_Count"));
    EXPECT_LT(firstRowY(), pausedAt);
}

TEST_F(Worm, LeavingAtOnceStillUsesAChance) {
    openWorm();
    tap("Button_Pause");
    tap("Panel_Back");
    EXPECT_THAT(drive().windows(), testing::ElementsAre("MainWnd"));
    // The chance is used although the run was never started.
    EXPECT_EQ(storedInt("challenge_snake_num"), 1);
}

TEST_F(Worm, AVideoAfterFailureBuysAFreshRunAndNoChance) {
    failRun();
    EXPECT_EQ(hearts(), 0);
    tap("Button_Ad");
    ASSERT_TRUE(awaitPart("Text_Start"));
    EXPECT_FALSE(showsPart("Node_Failed"));
    EXPECT_TRUE(showsPart("Sprite_Part1"));
    EXPECT_EQ(hearts(), 3);
    // All three rows of four blocks are back, including those hit in the failed run.
    EXPECT_EQ(tiles().size(), 12U);
    // Still the one chance from opening the window; the video's run doesn't use another.
    EXPECT_EQ(storedInt("challenge_snake_num"), 1);
    EXPECT_EQ(coins(), 1000);

    startRun();
    ASSERT_TRUE(awaitPart("Node_Failed"));
    EXPECT_FALSE(showsPart("Button_Ad")) << "the next video is not due yet";
    tap("Panel_Back");
    EXPECT_TRUE(isOpen("MainWnd"));
}

TEST_F(Worm, AnAbandonedVideoBuysNothingAndLeavesNoDeadButton) {
    // Both the platform and the phone's video are set before failRun(), which boots the client.
    options.platform = Target::Android;
    drive().phone().video = phone::Switches::Video::Abandoned;
    failRun();
    tap("Button_Ad");
    drive().wait(10);
    // The failure window stays, so the player can still leave, but the button that led to the
    // video is gone.
    EXPECT_TRUE(showsPart("Node_Failed"));
    EXPECT_FALSE(showsPart("Button_Ad"));
}

TEST_F(Worm, AVideoThatPaysOutAfterTheScreenHasGoneDoesNoHarm) {
    failRun();
    tap("Button_Ad");
    // The screen is closed while the video is still running; the wait then gives the video time to
    // pay out to a window that no longer exists.
    app::Global.uiMgr->switchTo("MainWnd");
    drive().wait(2);
    EXPECT_THAT(drive().windows(), testing::ElementsAre("MainWnd"));
}

TEST_F(Worm, TheTapThatEndsTheFirstLessonDoesNotStartTheRun) {
    openWorm(true);
    EXPECT_TRUE(shows("WormTutorial"));
    // This tap falls on the lesson and closes it. Text_Start still showing proves that the same
    // touch was not passed on to the game, and the stored flag keeps the lesson from coming back.
    startRun();
    EXPECT_FALSE(shows("WormTutorial"));
    EXPECT_TRUE(storedBool("tutorial_snake"));
    EXPECT_TRUE(showsPart("Text_Start"));
}

}  // namespace
