/*
 * Checks the layout of the challenge rows and the reading of what a challenge stores: its stage,
 * its guesses, its history and its won words. Damage is met in different ways. A stage that is
 * malformed or unwinnable yields no value, a damaged guess record reads as an empty one, and the
 * word lists drop bad entries but keep the good ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/rules/ChallengeColumn.h"
#include "app/rules/ChallengeStage.h"

namespace app::rules {
namespace {

using enum GuessDigit;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ChallengeColumn, EveryRowIsCentredAndTheFirstIsOnTop) {
    const ChallengeColumn column({"ACT", "TRACT"}, 500);
    // Cells are at most 130 wide and shrink to fit: three letters keep 130, five get 500 / 5 =
    // 100. The height is 130 + 100, and y grows upwards, so the first row's middle lies at 230 -
    // 65 = 165.
    EXPECT_FLOAT_EQ(column.height(), 230);
    EXPECT_FLOAT_EQ(column.row(1).bound, 130);
    EXPECT_FLOAT_EQ(column.row(1).cellX(1), 120);
    EXPECT_FLOAT_EQ(column.row(1).cellX(3), 380);
    EXPECT_FLOAT_EQ(column.row(1).y, 165);
    EXPECT_FLOAT_EQ(column.row(2).bound, 100);
    EXPECT_FLOAT_EQ(column.row(2).cellX(1), 50);
    EXPECT_FLOAT_EQ(column.row(2).y, 50);
}

TEST(ChallengeStageInfo, AStoredStageComesBackAsItWas) {
    const std::string text = R"({"cards":["T","A","C","X"],"ver":1,"words":["ACT","TACT"]})";
    // The fallback turns a failed parse into failed expectations instead of an exception.
    const auto stage = ChallengeStageInfo::parse(text).value_or(ChallengeStageInfo{});
    EXPECT_THAT(stage.words, ElementsAre("ACT", "TACT"));
    // One T card is enough for both Ts of TACT, so a card can be used again, and the X that no
    // word needs does no harm.
    EXPECT_EQ(stage.cards, "TACX");
    EXPECT_EQ(stage.text(), text);
}

// Besides wrong shapes, this covers well-formed stages: an unknown version, a C that no card
// offers, a repeated card, and nine words.
TEST(ChallengeStageInfo, AStageThatCouldNotBeWonIsNotResumed) {
    for (const char* text : {
             "",
             "{",
             "[1]",
             R"({"words":["AT"],"cards":["A","T"]})",
             R"({"ver":2,"words":["AT"],"cards":["A","T"]})",
             R"({"ver":1,"words":[],"cards":["A","T"]})",
             R"({"ver":1,"words":"AT","cards":["A","T"]})",
             R"({"ver":1,"words":["AT",""],"cards":["A","T"]})",
             R"({"ver":1,"words":["AT",7],"cards":["A","T"]})",
             R"({"ver":1,"words":["ACT"],"cards":["A","T"]})",
             R"({"ver":1,"words":["at"],"cards":["a","t"]})",
             R"({"ver":1,"words":["AT"],"cards":["A","T","A"]})",
             R"({"ver":1,"words":["AT"],"cards":["AT"]})",
             R"({"ver":1,"words":["AT"]})",
             R"({"ver":1,"words":["A","A","A","A","A","A","A","A","A"],"cards":["A"]})",
         }) {
        EXPECT_FALSE(ChallengeStageInfo::parse(text)) << text;
    }
}

TEST(ChallengeGuessRecord, LeadingGreensSurviveBeingStoredAsANumber) {
    RecordedGuess art;
    art.addLetter('A', Right);
    art.addLetter('R', Absent);
    art.addLetter('T', Right);
    ChallengeGuessRecord record;
    record.add(1, art);
    record.add(1, {"CAT", 220});
    record.add(3, {"TACT", 0});
    // Each digit stands for one letter: 0 right, 1 absent, 2 contained. ART gives 010, which is
    // stored as 10, so reading has to pad with zeros up to the word's length. Row 2 had no guess
    // but is stored empty, to keep row 3 in its place.
    EXPECT_EQ(record.text(), R"([[["ART",10],["CAT",220]],[],[["TACT",0]]])");

    const auto read = ChallengeGuessRecord::parse(record.text());
    ASSERT_EQ(read.rows, record.rows);
    EXPECT_THAT(read.guessesOf(1)[0].digits(), ElementsAre(Right, Absent, Right));
    EXPECT_THAT(read.guessesOf(1)[1].digits(), ElementsAre(Contained, Contained, Right));
    EXPECT_THAT(read.guessesOf(3)[0].digits(), ElementsAre(Right, Right, Right, Right));
    // A row beyond the record simply has no guesses.
    EXPECT_THAT(read.guessesOf(4), IsEmpty());
}

TEST(ChallengeGuessRecord, ADamagedRecordReadsAsEmpty) {
    for (const char* text : {"", "[[", "{}", "[7]", "[[7]]", R"([[["ART"]]])", R"([[["ART",-1]]])",
                             R"([[["ART","10"]]])", R"([[["",10]]])", R"([[["A?T",10]]])"}) {
        EXPECT_THAT(ChallengeGuessRecord::parse(text).rows, IsEmpty()) << text;
    }
}

TEST(ChallengeWordLists, WhatIsNoWordIsLeftOut) {
    // The history maps words to flags, and only a real word marked true is kept. Won words are a
    // plain list.
    EXPECT_THAT(parseHistory(R"({"ART":true,"CAT":false,"?":true})"), ElementsAre("ART"));
    EXPECT_THAT(parseHistory(R"(["ART"])"), IsEmpty());
    EXPECT_THAT(parseWonWords(R"(["ACT",3,"TACT"])"), ElementsAre("ACT", "TACT"));
    EXPECT_THAT(parseWonWords(R"({"A":"ACT"})"), IsEmpty());
}

}  // namespace
}  // namespace app::rules
