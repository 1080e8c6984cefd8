// A stage of the daily challenge as it is stored: its answers and keyboard, and the guesses made so far.
// A text that does not decode reads as absent, or as empty.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/rules/BoardCache.h"

namespace app::rules {

// The colour of a recorded letter. The values are stored.
enum class GuessDigit { Right = 0, Absent = 1, Contained = 2 };

struct RecordedGuess {
    std::string word;
    // One decimal digit for each letter, the first letter's the most significant.
    std::uint64_t state = 0;

    void addLetter(char letter, GuessDigit digit);
    // One for each letter. A digit that stands for no colour reads as right.
    std::vector<GuessDigit> digits() const;
    bool operator==(const RecordedGuess&) const = default;
};

struct ChallengeGuessRecord {
    // Top row first; each row's guesses in the order they were made.
    std::vector<std::vector<RecordedGuess>> rows;

    static ChallengeGuessRecord parse(std::string_view text);
    std::string text() const;

    // Rows count from 1.
    void add(int row, RecordedGuess guess);
    std::vector<RecordedGuess> guessesOf(int row) const;
};

// The words logged in one row.
using ChallengeHistory = std::set<std::string>;
ChallengeHistory parseHistory(std::string_view text);
std::string historyText(const ChallengeHistory& history);

struct ChallengeStageInfo {
    // Top row first.
    std::vector<std::string> words;
    // The keyboard's letters, each once. They can spell every answer.
    std::string cards;

    // None also for a stage that could not be played.
    static std::optional<ChallengeStageInfo> parse(std::string_view text);
    std::string text() const;

    // Whether play can have left that behind on its way to that row, which is one of the stage's, from 1.
    bool fits(int row, const ChallengeGuessRecord& record) const;
    bool fits(int row, const ChallengeHistory& history) const;
    bool fits(int row, BoardCache board) const;
};

// The answers of the stages won today.
std::vector<std::string> parseWonWords(std::string_view text);
std::string wonWordsText(const std::vector<std::string>& words);

}  // namespace app::rules
