/*
 * Reads the game's tables into maps and lists, and answers questions about levels, chapters,
 * prices, challenges and rewards from them. The constructor seeds the shared random generator,
 * fills the members, and then reads once the tables that later calls read anew. Parsers check rows
 * as they read them, and required keys are checked there too, so that lookups can rely on them.
 * Lookups that return pointers give null for an unknown key and point into this object's own maps.
 * The wheel and the worm words are drawn with `Global.random`.
 */
#include "app/manager/DataManager.h"

#include <algorithm>

#include "app/Global.h"
#include "app/module/main/DailyCycle.h"
#include "app/utils/Table.h"
#include "app/utils/TimeTool.h"
#include "platform/Log.h"

namespace app {
namespace {

// Read in two ways: by "key_name" for the starting settings, and by "key" for the numbered ones.
constexpr const char* kCommonTable = "common_config";
// The "revive_num" of the row that answers for every revive number without a row of its own.
constexpr int kLastReviveRow = 9999;
constexpr int kGeneralMessage = -2000;
constexpr int kWheels = 3;
// With weights of at most a million, an int total has room for more than 2,000 segments.
constexpr int kMostWeight = 1'000'000;
constexpr int kLongestWord = 26;

// The rows by one of their fields; of two with the same key, the later counts.
template <class Parse>
auto readKeyed(const std::string& name, const char* keyField, Parse parse,
               const std::vector<int>& required = {}) {
    // Assigning through the key is what lets a later row replace an earlier one. The required keys
    // are checked after all rows are in, since they may stand in any order: with {1, 2, 3}
    // required and rows 1 and 3 present, the error names 2. Callers can then use `at` on those
    // keys.
    return readTable(name, [&](const Rows& rows) {
        std::map<int, std::invoke_result_t<Parse, const Row&>> records;
        for (const Row& row : rows) records[row.integer(keyField)] = parse(row);
        for (const int key : required) {
            if (!records.contains(key)) throw TableError(fmt::format("no row has \"{}\" {}", keyField, key));
        }
        return records;
    });
}

// The pointer leads into the map itself, so it holds only as long as that entry does.
template <class Key, class Value>
const Value* lookUp(const std::map<Key, Value>& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

int settingValue(const Row& row) {
    return row.integer("value", 0);
}

int namedSetting(const Rows& rows, const std::string& name) {
    // Searches from the end, so that the later of two rows with the same name counts, as in
    // `readKeyed`.
    const auto row = std::find_if(rows.rbegin(), rows.rend(),
                                  [&](const Row& candidate) { return candidate.text("key_name") == name; });
    if (row == rows.rend()) throw TableError(fmt::format("no row has \"key_name\" {}", name));
    return settingValue(*row);
}

ChapterInfo parseChapter(const Row& row) {
    ChapterInfo chapter{.level_start = row.integer("start_level", 1),
                        .reward = row.integers("reward", 0),
                        .reward_level = row.integers("reward_level", 1),
                        .background = row.integer("background_id"),
                        .music = row.integer("music_id")};
    // Read after the rest because its lower bound is the start just read: a chapter that starts at
    // 5 may end at 5, but not at 4.
    chapter.level_over = row.integer("end_level", chapter.level_start);
    // Both lists must be equally long: three rewards with two reward levels fail the row.
    if (chapter.reward.size() != chapter.reward_level.size())
        row.fail("reward", "must match \"reward_level\"");
    return chapter;
}

LevelInfo parseLevel(const Row& row) {
    LevelInfo level{.num = row.integer("letter_num", 1), .guesses = row.integer("guesses", 1)};
    // The columns count from 1 and the arrays from 0, so index 0 reads "correct_word1" and
    // "hint_letter1". The number of words is fixed by the array in `LevelInfo`.
    for (std::size_t i = 0; i < level.words.size(); ++i) {
        level.words[i] = row.word(fmt::format("correct_word{}", i + 1).c_str());
        level.hints[i] = row.integers(fmt::format("hint_letter{}", i + 1).c_str(), 1);
    }
    return level;
}

ChallengeInfo parseChallenge(const Row& row) {
    ChallengeInfo stage{row.integers("correct_letter_num", 1, kLongestWord), row.integer("letter_num", 1),
                        row.integer("guesses", 1), row.rewards("reward")};
    if (stage.size_arr.empty()) row.fail("correct_letter_num", "must not be empty");
    return stage;
}

WormWord parseWormWord(const Row& row) {
    WormWord entry{.correct = row.text("correct_word")};
    for (const char* field : {"wrong_word1", "wrong_word2", "wrong_word3"}) {
        // Wrong words are optional; a missing or empty column is skipped, so the list holds
        // between none and three.
        if (row.has(field) && !row.text(field).empty()) entry.wrong.push_back(row.text(field));
    }
    return entry;
}

// Serves both the check in `parseWheels` and the range of the draw, so the two cannot disagree.
int totalChance(const std::vector<WheelSegment>& segments) {
    int total = 0;
    for (const WheelSegment& segment : segments) total += segment.chance;
    return total;
}

// The file numbers the segments on through the wheels; each wheel's come to count from 1.
std::map<int, std::vector<WheelSegment>> parseWheels(const Rows& rows) {
    std::map<int, std::vector<WheelSegment>> wheels;
    for (const Row& row : rows) {
        const WheelSegment segment{row.integer("id"), row.integer("wheel_id", 1, kWheels),
                                   row.integer("chance", 0, kMostWeight), row.integer("reward_id"),
                                   row.integer("reward_num", 0)};
        wheels[segment.wheel_id].push_back(segment);
    }
    int earlier = 0;
    for (int wheel = 1; wheel <= kWheels; ++wheel) {
        // Indexing creates an empty list for a wheel without rows; its total is 0, so the next
        // line rejects it like a wheel whose chances are all 0. A draw needs a total of at least
        // 1.
        std::vector<WheelSegment>& segments = wheels[wheel];
        if (totalChance(segments) <= 0) throw TableError(fmt::format("wheel {} has no \"chance\"", wheel));
        // Subtracts the number of segments on the wheels before this one. If wheel 1 has ids 1 to
        // 8, `earlier` is 8 for wheel 2, and its id 9 becomes 1. This needs ids that run on
        // without gaps from wheel to wheel.
        for (WheelSegment& segment : segments) segment.id -= earlier;
        std::ranges::sort(segments, {}, &WheelSegment::id);
        // Must follow the renumbering, since the wheel's own segments do not count towards its
        // offset.
        earlier += static_cast<int>(segments.size());
    }
    return wheels;
}

// Of two rows with the same key, the first counts.
template <class Parse>
auto firstByKey(const Rows& rows, const char* keyField, Parse parse) {
    std::map<int, std::invoke_result_t<Parse, const Row&>> records;
    // `emplace` leaves an existing entry alone, which makes the first row count. The row is parsed
    // even so, and a repeated row can still fail.
    for (const Row& row : rows) records.emplace(row.integer(keyField), parse(row));
    return records;
}

template <class Parse>
auto readFirstByKey(const std::string& name, const char* keyField, Parse parse) {
    return readTable(name, [&](const Rows& rows) { return firstByKey(rows, keyField, parse); });
}

std::map<int, int> readNumberedSettings() {
    return readFirstByKey(kCommonTable, "key", [](const Row& row) {
        // A value that is not a number counts as 0 instead of failing the table. A fraction is cut
        // off, so 2.7 becomes 2.
        return row.isNumeric("value") ? static_cast<int>(row.number("value")) : 0;
    });
}

std::map<int, std::vector<int>> readWheelDays() {
    return readTable("daily_wheel_day", [](const Rows& rows) {
        auto days = firstByKey(rows, "day", [](const Row& row) { return row.integers("wheel", 1, kWheels); });
        // A spin with nothing to turn would never end, and its window never close.
        for (int day = 1; day <= DailyCycle::kDays; ++day) {
            // Indexing adds an empty list for a day without a row, so a missing day and an empty
            // one fail alike.
            if (days[day].empty()) throw TableError(fmt::format("day {} has no \"wheel\"", day));
        }
        return days;
    });
}

std::map<int, std::string> readMessages() {
    return readFirstByKey("message", "message_id", [](const Row& row) { return row.text("message_text"); });
}

// Replaces the generator that the whole game shares, so every later draw from it follows the new
// seed.
void reseed() {
    Global.random = rules::Random(TimeTool::now());
}

}  // namespace

DataManager::DataManager() {
    reseed();
    initCommmon();
    initLevel();
    initItem();
    initDailyChallenge();
    initSnake();
    initWords();
    // These are read anew whenever they are needed; now, only to be sure that they can be.
    setDailyBonusData();
    setDailyLuckWheelData();
    readNumberedSettings();
    readWheelDays();
    readMessages();
}

void DataManager::initCommmon() {
    withTable(kCommonTable, [this](const Rows& rows) {
        settings_.default_coin = namedSetting(rows, "default_coin");
        settings_.default_hint = namedSetting(rows, "default_hint");
        settings_.default_fill = namedSetting(rows, "default_fill");
        settings_.default_brush = namedSetting(rows, "default_brush");
        settings_.challenge_open_level = namedSetting(rows, "challenge_open_level");
    });

    // Keys 1 and 2 are required here, which is why the `at` calls below cannot miss.
    const auto challenge = readKeyed("daily_challenge_config", "key", settingValue, {1, 2});
    settings_.challenge_revive_coin = challenge.at(1);
    // A revive always grants at least one guess, even where the table says 0.
    settings_.challenge_revive_guesses = std::max(1, challenge.at(2));

    const auto worm = readKeyed("mode_snake_config", "key", settingValue, {1, 2, 3});
    settings_.snake_num = worm.at(1);
    settings_.snake_heart = worm.at(2);
    settings_.snake_reward_all = worm.at(3);
}

void DataManager::initLevel() {
    // The levels must be read before the chapters, because the loop below writes each chapter's
    // number into its levels.
    levels_ = readKeyed("map_level", "level", parseLevel);
    const auto chapters = readRows(
        "map_chapter", [](const Row& row) { return std::pair(row.integer("chapter"), parseChapter(row)); });
    for (const auto& [number, chapter] : chapters) {
        chapters_[number] = chapter;
        // `upper_bound` makes the last level inclusive: a chapter from 5 to 8 marks 5, 6, 7 and 8.
        // Numbers without a level are passed over, and a level outside every chapter is left
        // unmarked.
        const auto end = levels_.upper_bound(chapter.level_over);
        for (auto level = levels_.lower_bound(chapter.level_start); level != end; ++level) {
            level->second.chapter = number;
        }
    }

    const auto parseRevive = [](const Row& row) {
        return ReviveInfo{row.integer("guesses_num", 1), row.integer("spend_coin", 0)};
    };
    // The last row is required because `getLevelReviveInfo` falls back on it without a check.
    revives_ = readKeyed("map_revive", "revive_num", parseRevive, {kLastReviveRow});
    backgrounds_ =
        readKeyed("map_background", "background_id", [](const Row& row) { return row.text("background"); });
    music_ = readKeyed("map_music", "music_id", [](const Row& row) { return row.text("music"); });
}

void DataManager::initItem() {
    itemPrices_ = readKeyed("item", "item_id", [](const Row& row) { return row.integer("item_price", 0); },
                            {ITEM_TYPE::HINT, ITEM_TYPE::FILL, ITEM_TYPE::BRUSH});
}

void DataManager::initDailyChallenge() {
    // All five stages must be present, or the table is rejected.
    challenges_ = readKeyed("daily_challenge", "challenge_level", parseChallenge, {1, 2, 3, 4, 5});
}

void DataManager::initSnake() {
    wormWords_ = readTable("mode_snake_word", [](const Rows& rows) {
        decltype(wormWords_) words;
        for (const Row& row : rows) {
            // Rows with the same theme and stage gather in one list as alternatives. A list exists
            // only once a word is put in it, so none is empty.
            words[{row.integer("word_theme"), row.integer("word_stage_id")}].push_back(parseWormWord(row));
        }
        return words;
    });
    wormTrack_ = readRows("mode_snake", [](const Row& row) {
        return WormTrackRow{row.number("point"), row.integer("block_size_type"),
                            row.integer("word_stage_id", 0), row.integer("block_num", 0)};
    });
    wormThemes_ = readKeyed("mode_snake_theme", "day", [](const Row& row) {
        return WormTheme{row.integer("word_theme"), row.text("theme_name")};
    });
}

int DataManager::getCommonConfigValueByKey(CommonKey key) const {
    // Reads the table again at each call. A key without a row gives 0, the value that indexing
    // adds to the temporary map.
    const int value = readNumberedSettings()[static_cast<int>(key)];
    platform::log("DataManager: common setting {} is {}", static_cast<int>(key), value);
    return value;
}

const LevelInfo* DataManager::getLevelInfo(int level) const {
    return lookUp(levels_, level);
}

const ChapterInfo* DataManager::getChapterInfo(int chapter) const {
    return lookUp(chapters_, chapter);
}

// Levels past the last use the last one's chapter: with a `max_level` of 300, level 301 gets the
// chapter of 300. An unmarked level looks for chapter 0, and the result is null if there is none.
const ChapterInfo* DataManager::chapterOfLevel(int level) const {
    const LevelInfo* info = getLevelInfo(std::min(level, settings_.max_level));
    return info != nullptr ? getChapterInfo(info->chapter.value_or(0)) : nullptr;
}

const ChallengeInfo* DataManager::getDailyChallengeInfo(int stage) const {
    return lookUp(challenges_, stage);
}

// The bool tells whether the number has a row of its own; false means the row of last resort was
// used.
DataManager::ReviveRow DataManager::getLevelReviveInfo(int reviveNumber) const {
    if (const ReviveInfo* row = lookUp(revives_, reviveNumber)) return {*row, true};
    return {revives_.at(kLastReviveRow), false};
}

// The two ids are looked up separately, so an unknown one leaves only its own field as it was.
DataManager::GameAssets DataManager::getGameAsserts(int backgroundId, int musicId) const {
    GameAssets assets;
    if (const std::string* name = lookUp(backgrounds_, backgroundId)) assets.background = *name;
    if (const std::string* name = lookUp(music_, musicId)) assets.music = *name;
    return assets;
}

std::string DataManager::getMessageTips(std::optional<int> code) const {
    auto messages = readMessages();
    // No code, an unknown code and an empty text all lead to the general message. If that has no
    // row either, the result is "".
    return code && !messages[*code].empty() ? messages[*code] : messages[kGeneralMessage];
}

std::string DataManager::getSnakeThemeName(int day) const {
    const WormTheme* theme = lookUp(wormThemes_, day);
    return theme != nullptr ? theme->name : "";
}

std::optional<WormWord> DataManager::getSnakeThemeWord(int day, int stage) const {
    const WormTheme* theme = lookUp(wormThemes_, day);
    // Goes from the day to its theme, and from theme and stage to the words; a gap at either step
    // gives nothing. Days that share a theme number share its words.
    const auto* words = theme != nullptr ? lookUp(wormWords_, {theme->theme, stage}) : nullptr;
    if (words == nullptr) return std::nullopt;
    // The list is never empty here, because `initSnake` creates each one together with its first
    // word.
    return (*words)[Global.random.index(words->size())];
}

void DataManager::setDailyBonusData() {
    _dailybonus = readRows("daily_bonus", [](const Row& row) {
        return DailyBonus{row.integer("day"), row.rewards("reward")};
    });
    // The stable sort keeps rows of the same day in their given order, and
    // `getDailyBonusRewardByDay` takes the first of them.
    std::ranges::stable_sort(_dailybonus, {}, &DailyBonus::day);
    platform::log("DataManager: {} days of daily bonus", _dailybonus.size());
}

// Returns a copy, empty for a day without a row.
RewardList DataManager::getDailyBonusRewardByDay(int day) const {
    const auto row = std::ranges::find(_dailybonus, day, &DailyBonus::day);
    RewardList reward = row == _dailybonus.end() ? RewardList() : row->reward;
    for (const RewardItem& item : reward)
        platform::log("DataManager: day {} gives {} x{}", day, item.id, item.count);
    return reward;
}

void DataManager::setDailyLuckWheelData() {
    // Replaces all wheels at once, so references from `getSymbolRandom` do not outlive a new
    // reading.
    dailyLuck = readTable("daily_wheel", parseWheels);
    for (const auto& [wheel, segments] : dailyLuck) {
        platform::log("DataManager: wheel {} has {} segments", wheel, segments.size());
    }
}

// Draws a segment by weight. With chances 50, 30 and 20 the draw is from 1 to 100; for 60, the
// first leaves 10 and the second leaves -20, so the second is returned. The reference points into
// `dailyLuck`, and a wheel number that is not there makes `at` throw.
const WheelSegment& DataManager::getSymbolRandom(int wheel) {
    reseed();
    int drawn = Global.random.between(1, getDailyLuckRewardAmount(wheel));
    const std::vector<WheelSegment>& segments = dailyLuck.at(wheel);
    for (const WheelSegment& segment : segments) {
        drawn -= segment.chance;
        // A segment with chance 0 is never picked, since it leaves the remainder above 0.
        if (drawn <= 0) return segment;
    }
    return segments.back();
}

int DataManager::getDailyLuckRewardAmount(int wheel) const {
    return totalChance(dailyLuck.at(wheel));
}

// Reads the table at each call. A day beyond the checked ones, without a row, gives an empty list.
std::vector<int> DataManager::getDailyWheelStatueByDay(int day) const {
    return readWheelDays()[day];
}

}  // namespace app
