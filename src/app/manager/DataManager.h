// The packaged tables and word lists, and the random picks made from them. Every table is read when the
// manager is built, so that a broken package stops the start and not a game in progress.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/BaseManager.h"
#include "app/rules/Picks.h"
#include "app/rules/Tables.h"
#include "app/rules/WordTrie.h"
#include "engine/scene/Scheduler.h"

namespace app {

// The named settings of the three configuration tables.
struct GameSettings {
    int default_coin = 0;
    int default_hint = 0;
    int default_fill = 0;
    int default_brush = 0;
    int challenge_open_level = 0;
    // No table can change it.
    int max_level = 1000;
    int challenge_revive_coin = 0;
    int challenge_revive_guesses = 0;
    int snake_num = 0;
    int snake_heart = 0;
    int snake_reward_all = 0;
};

// The numbered settings of data/common_config.json.
enum class CommonKey {
    LoginReward = 2,
    // The daily wheel and its reminder exist above this level.
    WheelLevel = 4,
    RateStart = 8,
    RatePeriod = 9,
    RewardMultiplier = 10,
};

class DataManager : public base::BaseManager {
public:
    struct ReviveRow {
        ReviveInfo info;
        // False for the row that serves every revive past the numbered ones.
        bool numbered = false;
    };
    struct GameAssets {
        std::optional<std::string> background;
        std::optional<std::string> music;
    };
    // Told the percentage after each word, and `finished` once at the end.
    using DictionaryProgress = std::function<void(bool finished, int percent)>;

    DataManager();

    const GameSettings& getConfig() const { return settings_; }
    // 0 when the table has no number under that key.
    int getCommonConfigValueByKey(CommonKey key) const;

    // Null for what the tables lack.
    const LevelInfo* getLevelInfo(int level) const;
    const ChapterInfo* getChapterInfo(int chapter) const;
    // The chapter of that level, or of the last level for one beyond it: where a player who has won every
    // level plays on.
    const ChapterInfo* chapterOfLevel(int level) const;
    const ChallengeInfo* getDailyChallengeInfo(int stage) const;
    ReviveRow getLevelReviveInfo(int reviveNumber) const;
    GameAssets getGameAsserts(int backgroundId, int musicId) const;
    // Throws for an id that is no item.
    int getItemCoin(int id) const { return itemPrices_.at(id); }
    // The text for a purchase's error code, or the general one.
    std::string getMessageTips(std::optional<int> code) const;

    const std::vector<WormTrackRow>& getSnakeMap() const { return wormTrack_; }
    std::string getSnakeThemeName(int day) const;
    std::optional<WormWord> getSnakeThemeWord(int day, int stage) const;
    // No table feeds it.
    RewardList getSnakeReward() const { return {}; }

    void setDailyBonusData();
    RewardList getDailyBonusRewardByDay(int day) const;

    void setDailyLuckWheelData();
    const WheelSegment& getSymbolRandom(int wheel);
    int getDailyLuckRewardAmount(int wheel) const;
    // The wheels that are spun on that day of the cycle, in order.
    std::vector<int> getDailyWheelStatueByDay(int day) const;

    // Loads the dictionary in slices, between which the loading screen goes on drawing.
    void initDictionaryAync(DictionaryProgress callback);
    // Loads it at once, with its words in the case that the file has them.
    void initDictionary();
    bool checkWord(std::string_view word) const { return _dictionary.contains(word); }
    // The keyboard's letters for an answer, unshuffled.
    std::string getRandomChars(int maxNum, std::string_view answer) const;
    // One word for each length. Throws for a length that neither word list has.
    std::vector<std::string> getChallengeResultWords(const std::vector<int>& lengths,
                                                     const std::vector<std::string>& avoid);
    // Logs ten words that can be made of those letters.
    void listWord(int length, std::string_view letters) const;
    // Empty when the dictionary has none of that length.
    std::string getRandomWord(int length) const;

    // The segments of wheels 1, 2 and 3, each in the order of their places.
    std::map<int, std::vector<WheelSegment>> dailyLuck;
    // Sorted by day.
    std::vector<DailyBonus> _dailybonus;
    rules::WordTrie _dictionary;

private:
    struct WormTheme {
        int theme = 0;
        std::string name;
    };
    struct DictionaryLoad {
        std::string text;
        std::size_t offset = 0;
        std::size_t done = 0;
        std::size_t total = 0;
        DictionaryProgress callback;
        engine::Scheduler::Handle job = 0;
    };

    void initCommmon();
    void initLevel();
    void initItem();
    void initDailyChallenge();
    void initSnake();
    void initWords();
    void loadDictionarySlice();

    GameSettings settings_;
    std::map<int, LevelInfo> levels_;
    std::map<int, ChapterInfo> chapters_;
    std::map<int, ReviveInfo> revives_;
    std::map<int, std::string> backgrounds_;
    std::map<int, std::string> music_;
    std::map<int, int> itemPrices_;
    std::map<int, ChallengeInfo> challenges_;
    std::vector<WormTrackRow> wormTrack_;
    // By theme and stage.
    std::map<std::pair<int, int>, std::vector<WormWord>> wormWords_;
    std::map<int, WormTheme> wormThemes_;
    rules::LetterWeights letterWeights_{};
    // By length; read at the first pick.
    std::map<std::size_t, std::vector<std::string>> challengeWords_;
    DictionaryLoad load_;
};

}  // namespace app
