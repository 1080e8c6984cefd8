/*
 * Checks the tables and word lists that the data manager reads, and the random choices it makes
 * from them. A test patches a data file before the game starts, so that the manager loads the
 * small table in place of the usual one, and then queries it through Global. Time matters in two
 * places: the dictionary loads in slices over several frames, and a wheel draw holds for one
 * second.
 */
#include <set>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

using namespace testing;
using Data = GameTest;

TEST_F(Data, TheDictionaryReportsEachWordAndThenItsEnd) {
    patch("data/dict.txt", "don't\r\nApple, apples 9lives");
    boot();
    std::vector<std::pair<bool, int>> reports;
    Global.dataMgr->initDictionaryAync(
        [&](bool finished, int percent) { reports.emplace_back(finished, percent); });
    EXPECT_FALSE(Global.dataMgr->checkWord("APPLE"));
    drive().wait(1);
    // The apostrophe and the digit split words, so the text gives DON, T, APPLE, APPLES and LIVES,
    // and each of the five adds 20 percent.
    EXPECT_THAT(reports, ElementsAre(Pair(false, 20), Pair(false, 40), Pair(false, 60), Pair(false, 80),
                                     Pair(false, 100), Pair(true, 100)));
    for (const char* word : {"DON", "T", "APPLE", "APPLES", "LIVES"})
        EXPECT_TRUE(Global.dataMgr->checkWord(word));
    for (const char* word : {"APP", "apple", "", "DONT"}) EXPECT_FALSE(Global.dataMgr->checkWord(word));
    EXPECT_EQ(Global.dataMgr->getRandomWord(6), "APPLES");
    EXPECT_EQ(Global.dataMgr->getRandomWord(9), "");

    Global.dataMgr->initDictionary();
    EXPECT_TRUE(Global.dataMgr->checkWord("Apple"));
}

TEST_F(Data, ASlowDictionaryLoadsInSlicesAndDelaysTheLobby) {
    patch("data/dict.txt", "one two three four");
    drive().start();
    drive().frame();
    int words = 0;
    // Every report costs 0.06 s of clock time and so ends its slice early, which leaves only two
    // of the four words done after 0.15 s.
    Global.dataMgr->initDictionaryAync([&](bool finished, int) {
        words += finished ? 0 : 1;
        drive().game().system().clock().advance(0.06);
    });
    drive().wait(0.15);
    EXPECT_EQ(words, 2);
    drive().wait(2);
    EXPECT_EQ(words, 4);
    // The loading screen's own load was replaced and never ended.
    EXPECT_FALSE(isOpen("MainWnd"));
}

TEST_F(Data, AnEmptyDictionaryDoesNotHoldTheLoadingScreen) {
    patch("data/dict.txt", "");
    boot();
}

TEST_F(Data, AKeyboardHoldsTheAnswerAndDistinctDecoys) {
    drive().start();
    const std::string keys = Global.dataMgr->getRandomChars(8, "LEVEL");
    EXPECT_THAT(keys, StartsWith("ELV"));
    EXPECT_THAT(std::set<char>(keys.begin(), keys.end()), SizeIs(8));
    // JUMPING has seven different letters, and none is dropped to fit the four asked for.
    EXPECT_EQ(Global.dataMgr->getRandomChars(4, "JUMPING"), "GIJMNPU");
    EXPECT_THAT(Global.dataMgr->getRandomChars(40, "CAT"), SizeIs(26));

    rules::LetterWeights weights{};
    weights['Z' - 'A'] = 1;
    // Z has the only weight and is drawn first; with no weight left, the free letters follow in
    // alphabetical order, B and then D.
    EXPECT_EQ(rules::pickKeyboard(6, "CAT", weights, Global.random), "ACTZBD");
}

TEST_F(Data, AChallengeGetsItsWordsEvenWhenAllAreUsedUp) {
    patch("data/challenge_dict.txt", "cat dog bird");
    boot();
    for (int i = 0; i < 20; ++i) {
        // BIRD is the only word of four letters, so it comes back although it is excluded, and a
        // length the list lacks is still filled.
        EXPECT_THAT(Global.dataMgr->getChallengeResultWords({3, 4, 5}, {"CAT", "BIRD"}),
                    ElementsAre("DOG", "BIRD", SizeIs(5)));
    }
}

TEST_F(Data, TheWheelDrawsByWeightAndAlikeWithinOneSecond) {
    patch("data/daily_wheel.json", R"([
        {"id": 3, "wheel_id": 1, "chance": 15, "reward_id": 30101, "reward_num": 3},
        {"id": 1, "wheel_id": 1, "chance": 5, "reward_id": 30101, "reward_num": 1},
        {"id": 2, "wheel_id": 1, "chance": 0, "reward_id": 30101, "reward_num": 2},
        {"id": 4, "wheel_id": "2", "chance": 1, "reward_id": 30201, "reward_num": 1},
        {"id": 5, "wheel_id": 3, "chance": 1, "reward_id": 1, "reward_num": 2}])");
    drive().start();
    EXPECT_EQ(Global.dataMgr->getSymbolRandom(3).id, 1);

    std::array<int, 4> draws{};
    for (int second = 0; second < 2000; ++second) {
        drive().game().system().clock().advance(1);
        const int id = Global.dataMgr->getSymbolRandom(1).id;
        ASSERT_EQ(Global.dataMgr->getSymbolRandom(1).id, id);
        ++draws.at(static_cast<std::size_t>(id));
    }
    // A chance of 5 out of 15 + 5 + 0 gives 2000 * 5 / 20 = 500, and 60 is about three standard
    // deviations.
    EXPECT_NEAR(draws[1], 500, 60);
    EXPECT_EQ(draws[2], 0);
}

}  // namespace
}  // namespace app
