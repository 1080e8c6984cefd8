// The store keys of the level in progress.
#pragma once

#include <string>
#include <string_view>

namespace app::level_key {

// The keyboard, unshuffled; empty while no level is in progress.
inline constexpr std::string_view kCards = "game_cards";
inline constexpr std::string_view kGuess = "game_guess";
inline constexpr std::string_view kCache = "game_cache";
// Which of the level's four answers is in play, and the number of its next revive offer; both from 1.
inline constexpr std::string_view kAnswerIndex = "game_dict_index";
inline constexpr std::string_view kReviveNumber = "game_revive_num";
// When the level was first set up; 0 when it has not been.
inline constexpr std::string_view kStartTick = "Start_level_tick";

// True once the player has been through that item's tutorial.
inline std::string itemTutorial(int itemId) {
    return "tutorial_item_" + std::to_string(itemId);
}

}  // namespace app::level_key
