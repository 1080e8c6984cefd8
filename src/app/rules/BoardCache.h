// What the player has found out about an answer, and the texts that it and the keyboard are stored as. Slots
// count from 1.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app::rules {

struct BoardCache {
    // `Marked` comes only from older saves: the slot is still hidden, and is offered after the others.
    enum class Hint { Marked = 1, Revealed = 2 };

    // In a level, newest first; in the daily challenge, by row.
    std::vector<std::string> wordLogged;
    std::map<int, Hint> wordHinted;
    // The keys that are greyed out.
    std::set<char> wordBrushed;

    bool isRevealed(int slot) const;
    void reveal(int slot) { wordHinted[slot] = Hint::Revealed; }
    // The slots that are still hidden, in the order in which Hint reveals them.
    std::vector<int> hiddenSlots(int wordSize) const;
    // Reveals the green letters of a guess, and greys out those that the answer lacks altogether.
    void learnFrom(std::string_view guess, std::string_view answer);
    // Whether a level with that answer could have led to this board.
    bool fitsLevel(std::string_view answer) const;

    bool operator==(const BoardCache&) const = default;
};

std::string encodeBoard(const BoardCache& board);
// Text that is no JSON is an empty board; JSON that is no board is none.
std::optional<BoardCache> decodeBoard(std::string_view text);

std::string encodeKeyboard(std::string_view letters);
// None unless it is a list of different capital letters.
std::optional<std::string> decodeKeyboard(std::string_view text);

}  // namespace app::rules
