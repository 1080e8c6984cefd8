// The store keys of the daily challenge and the worm mode, some of which the profile resets each day.
#pragma once

#include <string_view>

namespace app::challenge_key {

// The next stage: 1 to 5, and 6 once all are won today.
inline constexpr std::string_view kLevel = "challenge_level";
// When the last daily reset was.
inline constexpr std::string_view kTime = "challenge_time";
// The answers of the stages won today.
inline constexpr std::string_view kResult = "challenge_result";
// The first visit's tip has been dismissed.
inline constexpr std::string_view kTutorial = "tutorial_challenge";

// A stage is in progress while it has guesses left and its answers are stored.
inline constexpr std::string_view kGuess = "challenge_guess";
inline constexpr std::string_view kInfo = "challenge_info";
// The rest of that stage, which the next fresh one overwrites.
inline constexpr std::string_view kRow = "challenge_row";
inline constexpr std::string_view kCache = "challenge_cache";
inline constexpr std::string_view kRecord = "challenge_record";
inline constexpr std::string_view kHistory = "challenge_history";
inline constexpr std::string_view kAlreadyGuess = "challenge_already_guess";

// The daily resets so far, and the worm runs opened since the last one.
inline constexpr std::string_view kSnakeDay = "challenge_snake_day";
inline constexpr std::string_view kSnakeNum = "challenge_snake_num";

}  // namespace app::challenge_key
