/*
 * Checks the rules of the word board: colouring a guess, judging how nearly a word is solved,
 * storing board and keyboard as JSON, laying out keys and paying chapter rewards. The rules are
 * called directly, without starting a game. Stored text is judged in two steps: decoding refuses
 * what has the wrong shape, and fitsLevel then refuses a board that cannot belong to the given
 * answer. Slots are counted from 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/rules/BoardCache.h"
#include "app/rules/ChapterProgress.h"
#include "app/rules/KeyGrid.h"
#include "app/rules/Marks.h"

namespace {

using namespace app::rules;
using testing::ElementsAre;

TEST(Colouring, ALetterIsNeverColouredMoreOftenThanTheAnswerHasIt) {
    struct Case {
        const char* answer;
        const char* guess;
        // Green, orange or plain.
        const char* marks;
        std::set<char> greyed;
    };
    // Greens use up the answer's letters before oranges do. For PUPPY against APPLE the third P is
    // green at slot 3, the first P takes the one P left and is orange, and the P at slot 4 stays
    // plain. P is not greyed all the same, because the answer has it.
    for (const Case& each : std::vector<Case>{{"APPLE", "PAPER", "oogo.", {'R'}},
                                              {"HELLO", "LLAMA", "oo...", {'A', 'M'}},
                                              {"APPLE", "EERIE", "....g", {'I', 'R'}},
                                              {"APPLE", "PUPPY", "o.g..", {'U', 'Y'}},
                                              {"CAR", "CAR", "ggg", {}}}) {
        std::string marks;
        // The numeric value of a Mark picks its character, so this relies on the order green,
        // orange, plain.
        for (const Mark mark : markGuess(each.guess, each.answer)) marks += "go."[static_cast<int>(mark)];
        EXPECT_EQ(marks, each.marks) << each.guess;

        BoardCache board;
        board.learnFrom(each.guess, each.answer);
        EXPECT_EQ(board.wordBrushed, each.greyed) << each.guess;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(board.isRevealed(static_cast<int>(i) + 1), marks[i] == 'g') << each.guess;
        }
    }
}

TEST(GlowScore, TwoOrangesCountAsALetterAndAKnownLetterStaysKnown) {
    GlowScore score;
    score.set(1, GlowScore::kKnown);
    score.set(2, GlowScore::kClose);
    // One known letter and one close one make 1.5, which is not enough for three letters. A second
    // close one makes 2. Had slot 1 dropped back to close, three halves would again give only 1.5.
    EXPECT_FALSE(score.isNearlySolved(3));
    score.set(3, GlowScore::kClose);
    score.set(1, GlowScore::kClose);
    EXPECT_TRUE(score.isNearlySolved(3));
}

TEST(BoardCache, ComesBackFromItsTextAsItWas) {
    const std::string text = R"({"brushed":{"R":1},"hinted":{"1":1,"3":2},"logged":["PAPER","LLAMA"]})";
    const auto board = decodeBoard(text);
    ASSERT_TRUE(board);
    EXPECT_EQ(encodeBoard(*board), text);
    // Slot 3, hinted with 2, is revealed and left out. Slot 1, hinted with 1, is still hidden but
    // comes after the untouched slots.
    EXPECT_THAT(board->hiddenSlots(5), ElementsAre(2, 4, 5, 1));
    EXPECT_TRUE(board->fitsLevel("APPLE"));

    // Broken JSON and empty containers of the wrong kind give a fresh board, not a refusal.
    for (const char* empty : {"", "{", "{}", R"({"logged":{},"hinted":[],"brushed":null})"}) {
        EXPECT_EQ(decodeBoard(empty), BoardCache{}) << empty;
    }
}

TEST(BoardCache, NonsenseIsNeverPlayedOn) {
    // Slots must be whole numbers from 1 that fit an int, hints must be 1 or 2, and letters must
    // be capitals.
    for (const char* text :
         {"7", "[]", R"({"logged":"APPLE"})", R"({"logged":[5]})", R"({"logged":["päper"]})",
          R"({"hinted":[2]})", R"({"hinted":{"0":2}})", R"({"hinted":{"1x":2}})",
          R"({"hinted":{"99999999999":2}})", R"({"hinted":{"1":"2"}})", R"({"hinted":{"1":3}})",
          R"({"brushed":{"":1}})", R"({"brushed":{"r":1}})"}) {
        EXPECT_EQ(decodeBoard(text), std::nullopt) << text;
    }
    // These decode, or value() would throw, but contradict the answer CAR: a word of four letters,
    // a hint at slot 4, or a greyed R that the answer contains.
    for (const char* text : {R"({"logged":["CART"]})", R"({"logged":["CAT","CAT","CAT","CAT"]})",
                             R"({"hinted":{"4":2}})", R"({"brushed":{"R":1}})"}) {
        EXPECT_FALSE(decodeBoard(text).value().fitsLevel("CAR")) << text;
    }
    EXPECT_EQ(decodeKeyboard(encodeKeyboard("TACR")), "TACR");
    for (const char* text : {"", "{}", R"(["A","A"])", R"(["AB"])", R"([""])", R"(["a"])", "[1]"}) {
        EXPECT_EQ(decodeKeyboard(text), std::nullopt) << text;
    }
}

TEST(KeyGrid, LinesAreCentredAndFullSizeWhereThereIsRoom) {
    const KeyGrid grid = layOutKeys(9, 700, 300);
    EXPECT_EQ(grid.scale, 1);
    const auto at = [&](std::size_t key) {
        return std::pair(grid.positions.at(key).x, grid.positions.at(key).y);
    };
    // Nine keys make lines of five and four, 130 apart and centred on x = 350. The first line
    // starts at 350 - 2 * 130 = 90, the second at 350 - 1.5 * 130 = 155.
    EXPECT_EQ(at(0), std::pair(90.0F, 215.0F));
    EXPECT_EQ(at(4), std::pair(610.0F, 215.0F));
    EXPECT_EQ(at(5), std::pair(155.0F, 85.0F));
    EXPECT_EQ(at(8), std::pair(545.0F, 85.0F));
}

TEST(KeyGrid, NoKeyLeavesTheAreaOrCoversAnother) {
    for (const auto& [width, height] : {std::pair(592.0F, 266.0F), {708.0F, 420.0F}, {900.0F, 200.0F}}) {
        for (int total = 1; total <= 26; ++total) {
            const KeyGrid grid = layOutKeys(total, width, height);
            // The hundredth taken off keeps rounding from making neighbours that just meet count
            // as overlapping.
            const float cell = grid.scale * app::NORMAL_BOUND - 0.01F;
            ASSERT_EQ(std::ssize(grid.positions), total);
            for (const KeyGrid::Point& key : grid.positions) {
                EXPECT_GE(std::min({key.x, width - key.x, key.y, height - key.y}), cell / 2) << total;
                const auto touches = [&](const KeyGrid::Point& other) {
                    return std::abs(key.x - other.x) < cell && std::abs(key.y - other.y) < cell;
                };
                // Each key touches itself, so a count of 1 means no other key is in its way.
                EXPECT_EQ(std::ranges::count_if(grid.positions, touches), 1) << total;
            }
        }
    }
}

TEST(ChapterProgress, PaysOnlyAtARewardLevelAndShowsWholePercent) {
    const app::ChapterInfo chapter{
        .level_start = 101, .level_over = 150, .reward = {10, 20, 30}, .reward_level = {129, 129, 150}};
    // Level 129 is the 29th of 50, so 0.58. It is listed twice as a reward level, and the later
    // entry alone pays: 20, not 10 + 20.
    const ChapterProgress twice = chapterProgress(chapter, 129);
    EXPECT_EQ(twice.coin, 20);
    EXPECT_EQ(twice.coinPos, 2);
    EXPECT_THAT(twice.arr, ElementsAre(0.58, 0.58, 1));
    EXPECT_EQ(wholePercent(twice.before()), 56);
    // In floating point 0.58 * 100 falls just short of 58, so merely cutting off the fraction
    // would show 57.
    EXPECT_EQ(wholePercent(twice.after()), 58);
    EXPECT_FALSE(twice.endsChapter());
    EXPECT_EQ(chapterProgress(chapter, 130).coin, 0);
    EXPECT_TRUE(chapterProgress(chapter, 150).endsChapter());
}

}  // namespace
