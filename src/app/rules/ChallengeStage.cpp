/*
 * Turns the stored state of a daily challenge into JSON and back, and tells whether saved pieces
 * agree with a stage. Stages and guess records are read all or nothing, while the history and the
 * won words just drop entries that are not words. Parsing looks only at each text by itself; the
 * `fits` overloads then compare a record, history or board with the stage's answers, up to the
 * given row.
 */
#include "app/rules/ChallengeStage.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/rules/Picks.h"

namespace app::rules {
namespace {

using nlohmann::json;

constexpr int kStageVersion = 1;
// No screen holds a taller column, and a guess's state has no digits for a longer word.
constexpr std::size_t kMostRows = 8;
constexpr std::size_t kLongestWord = 19;
constexpr std::uint64_t kBase = 10;

// Bad text gives a discarded value instead of an exception. It is neither an array nor an object,
// so the callers' type checks catch it.
json decode(std::string_view text) {
    return json::parse(text, nullptr, false);
}

bool isWord(std::string_view text, std::string_view letters = kAlphabet) {
    return !text.empty() && text.size() <= kLongestWord &&
           text.find_first_not_of(letters) == std::string_view::npos;
}

bool holdsWord(const json& value, std::string_view letters = kAlphabet) {
    return value.is_string() && isWord(value.get_ref<const std::string&>(), letters);
}

bool holdsGuess(const json& pair) {
    return pair.is_array() && pair.size() == 2 && holdsWord(pair[0]) && pair[1].is_number_unsigned();
}

}  // namespace

std::optional<ChallengeStageInfo> ChallengeStageInfo::parse(std::string_view text) {
    // Not const, since `[]` then adds a null for a missing key, which the checks below can handle;
    // on a const object a missing key is undefined behaviour.
    json object = decode(text);
    if (!object.is_object() || object["ver"] != kStageVersion) return std::nullopt;

    // Writing JSON out is recursive, so lists within lists could overflow the stack.
    const json& cards = object["cards"];
    if (std::any_of(cards.begin(), cards.end(), std::mem_fn(&json::is_structured))) return std::nullopt;

    ChallengeStageInfo stage{.cards = decodeKeyboard(cards.dump()).value_or("")};
    const json& words = object["words"];
    if (!words.is_array() || words.empty() || words.size() > kMostRows) return std::nullopt;
    for (const json& word : words) {
        // The keyboard is the set of allowed letters: with the keys A, B and T, TAB and TAT pass
        // but TUB refuses the stage.
        if (!holdsWord(word, stage.cards)) return std::nullopt;
        stage.words.push_back(word.get<std::string>());
    }
    return stage;
}

std::string ChallengeStageInfo::text() const {
    return json{{"ver", kStageVersion}, {"words", words}, {"cards", decode(encodeKeyboard(cards))}}.dump();
}

bool ChallengeStageInfo::fits(int row, const ChallengeGuessRecord& record) const {
    // Also keeps `words[i]` in range below, as `row` is at most the number of words.
    if (std::ssize(record.rows) > row) return false;
    for (std::size_t i = 0; i < record.rows.size(); ++i) {
        for (const RecordedGuess& guess : record.rows[i]) {
            if (guess.word.size() != words[i].size()) return false;
        }
    }
    return true;
}

bool ChallengeStageInfo::fits(int row, const ChallengeHistory& history) const {
    const std::string& answer = words.at(static_cast<std::size_t>(row - 1));
    return std::ranges::all_of(
        history, [&](const std::string& word) { return word.size() == answer.size() && word != answer; });
}

// Taken by value because the logged words are cleared once checked. They have one entry per row,
// and `fitsLevel` would measure them all against the current answer: a four-letter word from row 1
// would fail a five-letter row 2.
bool ChallengeStageInfo::fits(int row, BoardCache board) const {
    if (std::ssize(board.wordLogged) > row) return false;
    for (std::size_t i = 0; i < board.wordLogged.size(); ++i) {
        if (board.wordLogged[i].size() != words[i].size()) return false;
    }
    // What is revealed and greyed belongs to the current row alone, as if it were a level.
    board.wordLogged.clear();
    return board.fitsLevel(words.at(static_cast<std::size_t>(row - 1)));
}

// Right, Contained, Absent gives 0, then 2, then 21. The leading zero is lost, and `digits`
// restores it from the word's length.
void RecordedGuess::addLetter(char letter, GuessDigit digit) {
    word += letter;
    state = state * kBase + static_cast<std::uint64_t>(digit);
}

std::vector<GuessDigit> RecordedGuess::digits() const {
    std::vector<GuessDigit> digits(word.size(), GuessDigit::Right);
    std::uint64_t rest = state;
    // Peels digits off the low end, so 21 for three letters gives Absent, Contained, then Right
    // from the 0 that remains.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, rest /= kBase) {
        const auto last = static_cast<GuessDigit>(rest % kBase);
        if (last == GuessDigit::Absent || last == GuessDigit::Contained) *digit = last;
    }
    return digits;
}

ChallengeGuessRecord ChallengeGuessRecord::parse(std::string_view text) {
    const json list = decode(text);
    if (!list.is_array()) return {};

    ChallengeGuessRecord record;
    for (const json& row : list) {
        if (!row.is_array() || !std::all_of(row.begin(), row.end(), holdsGuess)) return {};
        auto& guesses = record.rows.emplace_back();
        for (const json& pair : row)
            guesses.push_back({pair[0].get<std::string>(), pair[1].get<std::uint64_t>()});
    }
    return record;
}

std::string ChallengeGuessRecord::text() const {
    json list = json::array();
    for (const auto& row : rows) {
        json& guesses = list.emplace_back(json::array());
        for (const RecordedGuess& guess : row) guesses.push_back(json::array({guess.word, guess.state}));
    }
    return list.dump();
}

// Never shrinks the record; rows skipped on the way stay empty. With one row stored, adding to row
// 3 leaves row 2 empty.
void ChallengeGuessRecord::add(int row, RecordedGuess guess) {
    const auto count = static_cast<std::size_t>(row);
    rows.resize(std::max(rows.size(), count));
    rows[count - 1].push_back(std::move(guess));
}

std::vector<RecordedGuess> ChallengeGuessRecord::guessesOf(int row) const {
    if (row < 1 || row > std::ssize(rows)) return {};
    return rows[static_cast<std::size_t>(row - 1)];
}

ChallengeHistory parseHistory(std::string_view text) {
    const json object = decode(text);
    ChallengeHistory history;
    if (!object.is_object()) return history;
    for (const auto& entry : object.items()) {
        // Needs the value true itself, so a word stored with false or 1 is left out.
        if (entry.value() == true && isWord(entry.key())) history.insert(entry.key());
    }
    return history;
}

std::string historyText(const ChallengeHistory& history) {
    if (history.empty()) return "";
    json object;
    for (const std::string& word : history) object[word] = true;
    return object.dump();
}

std::vector<std::string> parseWonWords(std::string_view text) {
    const json list = decode(text);
    std::vector<std::string> words;
    if (!list.is_array()) return words;
    for (const json& word : list) {
        if (holdsWord(word)) words.push_back(word.get<std::string>());
    }
    return words;
}

std::string wonWordsText(const std::vector<std::string>& words) {
    return json(words).dump();
}

}  // namespace app::rules
