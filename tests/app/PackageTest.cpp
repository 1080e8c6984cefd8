// The shipped tables and word lists, read with the game's own loaders.
#include <algorithm>
#include <set>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/shop/ShopManager.h"
#include "app/utils/Table.h"
#include "app/utils/string_util.h"
#include "support/game/GameTest.h"

namespace app {
namespace {

using namespace testing;

// Levels 1 and 2 are lessons with rules of their own, so the general test of the words starts at
// 3.
constexpr int kLevels = 1000;

// The ids that a reward may pay out. The multiplier of the third wheel is not among them.
bool isItem(int id) {
    return id == ITEM_TYPE::COIN || id == ITEM_TYPE::HINT || id == ITEM_TYPE::FILL || id == ITEM_TYPE::BRUSH;
}

// The set drops repeats: COLOR has four distinct letters, not five.
int distinctLetters(const std::string& word) {
    return static_cast<int>(std::set<char>(word.begin(), word.end()).size());
}

// Boots the game for each test and gives short access to its tables and files.
class Package : public GameTest {
protected:
    void SetUp() override { boot(); }

    static DataManager& data() { return *Global.dataMgr; }
    static platform::Files& files() { return platform::System::get().files(); }

    // Takes words off the front until none is left, in capitals. A list that cannot be read gives
    // no words, so callers need a check that fails on an empty result.
    static std::vector<std::string> wordsOf(const char* list) {
        const std::string text = files().read(list).value_or("");
        std::vector<std::string> words;
        // Only a view, so `text` has to stay alive through the loop.
        std::string_view rest = text;
        for (auto word = rules::takeWord(rest); !word.empty(); word = rules::takeWord(rest)) {
            words.push_back(string_util::upper(word));
        }
        return words;
    }

    static void expectRealRewards(const RewardList& rewards) {
        EXPECT_THAT(rewards, Not(IsEmpty()));
        for (const RewardItem& reward : rewards)
            EXPECT_TRUE(isItem(reward.id) && reward.count > 0) << reward.id;
    }
};

TEST_F(Package, ARealWordIsNotRefused) {
    const std::vector<std::string> words = wordsOf("data/dict.txt");
    EXPECT_GT(words.size(), 50'000U);
    // One verdict for the whole list, so that a broken loader does not print tens of thousands of
    // failures.
    EXPECT_TRUE(std::ranges::all_of(words, [](const std::string& word) {
        return word.size() >= 3 && word.size() <= 8 && data().checkWord(word);
    }));
    // Both spellings of a word are accepted, and so are inflected forms.
    for (const char* word : {"CAT", "DUO", "COLOR", "COLOUR", "JUMPED", "MICE"}) {
        EXPECT_TRUE(data().checkWord(word)) << word;
    }
    // A place name and a string of letters that is no word must be refused.
    for (const char* word : {"LONDON", "XQZ"}) EXPECT_FALSE(data().checkWord(word)) << word;
    EXPECT_LE(data()._dictionary.bytes(), 4'000'000U);
}

TEST_F(Package, TheTutorialLevelsMatchTheirLessons) {
    for (const auto& [number, answer] : {std::pair(1, "CAR"), std::pair(2, "DOG")}) {
        const LevelInfo& level = *data().getLevelInfo(number);
        // Every slot of a lesson holds the same answer.
        EXPECT_THAT(level.words, Each(answer));
        EXPECT_THAT(level.hints, Each(IsEmpty()));
        // Each answer has three distinct letters, so four leave one that does not belong.
        EXPECT_EQ(level.num, 4);
        EXPECT_GE(level.guesses, 2);
    }
    EXPECT_EQ(data().getLevelInfo(1)->chapter, data().getLevelInfo(2)->chapter);
}

TEST_F(Package, EveryLevelHasFourFreshAnswersADecoyAndALetterToFind) {
    // Kept across all levels, so that a word used in one cannot come back in another.
    std::set<std::string> seen;
    for (int number = 3; number <= kLevels; ++number) {
        SCOPED_TRACE(number);
        const LevelInfo* level = data().getLevelInfo(number);
        // ASSERT ends the test here, as the lines below would follow a null pointer.
        ASSERT_NE(level, nullptr);
        for (std::size_t i = 0; i < level->words.size(); ++i) {
            const std::string& word = level->words[i];
            EXPECT_TRUE(seen.insert(word).second) << word;
            EXPECT_TRUE(data().checkWord(word)) << word;
            // All the answers of a level are as long as its first.
            EXPECT_EQ(word.size(), level->words[0].size());
            // At least one letter on offer is in no way part of this word: one with four distinct
            // letters needs a num of five or more.
            EXPECT_GT(level->num, distinctLetters(word));
            // Fewer hints than letters leaves something to find.
            EXPECT_LT(level->hints[i].size(), word.size());
            // Slots count from 1, so the last valid one equals the length of the word.
            EXPECT_THAT(level->hints[i], Each(Le(std::ssize(word))));
        }
    }
    // The lesson on Fill points at the first slot.
    EXPECT_THAT(data().getLevelInfo(21)->hints, Each(Not(Contains(1))));
}

TEST_F(Package, EveryLevelHasAChapterWithItsLandscapeMusicAndRewards) {
    std::set<std::string> backgrounds;
    std::set<std::string> music;
    // Steps from chapter to chapter, not level to level; the last line of the body moves `number`
    // on.
    for (int number = 1; number <= kLevels;) {
        SCOPED_TRACE(number);
        const ChapterInfo* chapter = data().getChapterInfo(data().getLevelInfo(number)->chapter.value_or(0));
        ASSERT_NE(chapter, nullptr);
        // Each chapter must start right where the one before ended, which rules out gaps and
        // overlaps. After a chapter that ends at 20, the next has to start at 21.
        ASSERT_EQ(chapter->level_start, number);
        EXPECT_THAT(chapter->reward_level, Each(AllOf(Ge(number), Le(chapter->level_over))));
        // Finishing the last level of a chapter always brings a reward.
        EXPECT_THAT(chapter->reward_level, Contains(chapter->level_over));

        const auto assets = data().getGameAsserts(chapter->background, chapter->music);
        // The sets keep each name once, so the counts below are of different landscapes and
        // tracks. A missing name goes in as an empty one and is looked up as a file like the rest.
        backgrounds.insert(assets.background.value_or(""));
        music.insert(assets.music.value_or(""));
        EXPECT_TRUE(files().exists(fmt::format("particle/bg_pot_{}.json", chapter->background)));
        number = chapter->level_over + 1;
    }
    EXPECT_GE(backgrounds.size(), 6U);
    EXPECT_GE(music.size(), 4U);
    for (const auto& name : backgrounds)
        EXPECT_TRUE(files().exists("ui/csdResources/bg/" + name + ".png")) << name;
    for (const auto& name : music) EXPECT_TRUE(files().exists("music/" + name + ".mp3")) << name;
}

TEST_F(Package, ANewPlayerCanTakeEveryLessonAndTheOfferShowsWhatItPays) {
    const GameSettings& settings = data().getConfig();
    // A new player starts with at least one of each tool.
    EXPECT_THAT((std::array{settings.default_hint, settings.default_fill, settings.default_brush}),
                Each(Ge(1)));
    EXPECT_EQ(data().getCommonConfigValueByKey(CommonKey::RewardMultiplier), 2);
    for (const CommonKey key : {CommonKey::LoginReward, CommonKey::WheelLevel, CommonKey::RatePeriod}) {
        EXPECT_GT(data().getCommonConfigValueByKey(key), 0);
    }
    // The revive entry is numbered for the first level and no longer for a late one.
    EXPECT_TRUE(data().getLevelReviveInfo(1).numbered);
    EXPECT_FALSE(data().getLevelReviveInfo(500).numbered);
}

TEST_F(Package, ChallengeStagesGrowAndNeverRepeatAWord) {
    std::map<int, int> wordsByLength;
    for (const std::string& word : wordsOf("data/challenge_dict.txt")) {
        EXPECT_TRUE(data().checkWord(word)) << word;
        // A length not met before starts at zero.
        ++wordsByLength[static_cast<int>(word.size())];
    }
    int earlierLetters = 0;
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const ChallengeInfo& stage = *data().getDailyChallengeInfo(number);
        // The set is as large as the list only when no length occurs twice in the stage.
        EXPECT_EQ(std::set<int>(stage.size_arr.begin(), stage.size_arr.end()).size(), stage.size_arr.size());
        // At least three guesses for each length: a stage of 3, 4 and 5 letters needs nine.
        EXPECT_GE(stage.guesses, 3 * std::ssize(stage.size_arr));
        expectRealRewards(stage.reward);

        int letters = 0;
        for (const int length : stage.size_arr) {
            // A stage has each length at most once, so five stages need at most five words of it.
            // More than five leaves one to spare, and a length that the list lacks counts as zero
            // and fails.
            EXPECT_GT(wordsByLength[length], 5);
            letters += length;
        }
        // Compares with the stage before and stores the new total in one step. After a stage of 3
        // and 4 letters, the next needs at least 8 in all.
        EXPECT_GT(letters, std::exchange(earlierLetters, letters));
    }
}

TEST_F(Package, EveryDayHasItsWheelsAndItsBonus) {
    for (const auto& [wheel, segments] : data().dailyLuck) {
        // The first wheel has eight segments and the others six.
        ASSERT_EQ(segments.size(), wheel == 1 ? 8U : 6U);
        for (int place = 1; const WheelSegment& segment : segments) {
            // Ids must run from 1 in the order of the segments, without gaps.
            EXPECT_EQ(segment.id, place++);
            // The third wheel holds nothing but multipliers, and the others nothing but items.
            EXPECT_TRUE(wheel == 3 ? segment.reward_id == WheelSegment::kMultiplier
                                   : isItem(segment.reward_id));
            EXPECT_GT(segment.reward_num, 0);
        }
    }
    for (int day = 1; day <= 7; ++day) {
        // Day 1 has wheel 1, days 2 to 6 have wheels 1 and 2, and day 7 has all three.
        std::vector<int> wheels{1};
        if (day >= 2) wheels.push_back(2);
        if (day == 7) wheels.push_back(3);
        EXPECT_EQ(data().getDailyWheelStatueByDay(day), wheels);
        expectRealRewards(data().getDailyBonusRewardByDay(day));
    }
}

TEST_F(Package, TheWormHasTenWordRowsInEachOfFiveThemes) {
    const auto words = readRows("mode_snake_word", [](const Row& row) { return row.word("correct_word"); });
    for (const std::string& word : words) EXPECT_TRUE(data().checkWord(word)) << word;

    std::set<std::string> themes;
    for (int day = 1; day <= 5; ++day) {
        themes.insert(data().getSnakeThemeName(day));
        // A row counts for a day only when its word has an entry in that day's theme with at least
        // one wrong word.
        const auto hasWords = [day](const WormTrackRow& row) {
            const auto entry = data().getSnakeThemeWord(day, row.word);
            return entry && !entry->wrong.empty();
        };
        EXPECT_EQ(std::ranges::count_if(data().getSnakeMap(), hasWords), 10);
    }
    // Five names in the set mean that no two days share a theme.
    EXPECT_THAT(themes, AllOf(SizeIs(5), Not(Contains(""))));
}

TEST_F(Package, EveryUserClassIsOfferedGoodsThatExistWithinSaneLimits) {
    EXPECT_THAT(Global.shopMgr->getGoodsByType(GoodsInfo::kShopPack), SizeIs(6));
    // Checks each row as it is read and collects the class ids for the comparison below.
    const auto classes = readRows("user_class", [](const Row& row) {
        EXPECT_GE(row.integer("inspiring_ad_cd"), 1);
        EXPECT_GE(row.integer("insert_ad_frequency"), 1);
        EXPECT_GE(row.integer("insert_levels"), 10);
        std::vector<int> goods = row.integers("purchase_pack");
        // Must come before the popup's goods are added, as the limit is the size of purchase_pack
        // alone. With three packs, 3 is the highest number allowed.
        EXPECT_THAT(row.integers("recommend_pack", 1), Each(Le(std::ssize(goods))));
        // The popup's goods need to exist only for a class that has the popup switched on.
        if (row.integer("if_popup_purchase") == 1) goods.push_back(row.integer("popup_goods_id"));
        for (const int id : goods) EXPECT_TRUE(Global.shopMgr->getSkuByGoodsid(id)) << id;
        return row.integer("class_id");
    });
    // Also fixes the order of the rows, and fails for a class too many or too few.
    EXPECT_THAT(classes, ElementsAre(1001, 1002, 1003, 2001));

    const std::string general = data().getMessageTips(std::nullopt);
    EXPECT_NE(general, "");
    // A code without a message of its own falls back to the general one.
    EXPECT_EQ(data().getMessageTips(12345), general);
    for (const int code : {-2001, -2002, -1000, 1, 7})
        EXPECT_NE(data().getMessageTips(code), general) << code;
}

}  // namespace
}  // namespace app
