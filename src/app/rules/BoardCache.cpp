/*
 * Keeps what guesses and hints have shown of an answer, checks it against a level, and turns it
 * and the keyboard into JSON and back. Writing always yields all three members, while reading
 * takes a missing one as empty and refuses the whole board if any is malformed. Decoding knows no
 * answer, so it checks only the form; whether slots and words suit an answer is for `fitsLevel` to
 * tell.
 */
#include "app/rules/BoardCache.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "app/rules/Marks.h"
#include "app/rules/Picks.h"

namespace app::rules {
namespace {

using nlohmann::json;

constexpr const char* kLogged = "logged";
constexpr const char* kHinted = "hinted";
constexpr const char* kBrushed = "brushed";

// True for an empty text too, so callers that need a letter check the size themselves.
bool isCapitals(std::string_view text) {
    return text.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::optional<std::vector<std::string>> wordsOf(const json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<std::string> words;
    for (const json& word : list) {
        if (!word.is_string() || !isCapitals(words.emplace_back(word.get<std::string>())))
            return std::nullopt;
    }
    return words;
}

bool readLogged(const json& logged, BoardCache& board) {
    const auto words = wordsOf(logged);
    if (words) board.wordLogged = *words;
    return words.has_value();
}

bool readHinted(const json& hinted, BoardCache& board) {
    if (!hinted.is_object()) return false;
    for (const auto& entry : hinted.items()) {
        const std::string& key = entry.key();
        int slot = 0;
        const char* end = std::from_chars(key.data(), key.data() + key.size(), slot).ptr;
        // Parsing must use up the whole key, so "3x" is refused. An empty or overflowing key
        // leaves `slot` at 0, which the range check refuses.
        if (end != key.data() + key.size() || slot < 1 || (entry.value() != 1 && entry.value() != 2))
            return false;
        board.wordHinted[slot] = entry.value().get<BoardCache::Hint>();
    }
    return true;
}

bool readBrushed(const json& brushed, BoardCache& board) {
    if (!brushed.is_object()) return false;
    // Only the keys matter; the values are not looked at.
    for (const auto& entry : brushed.items()) {
        if (entry.key().size() != 1 || !isCapitals(entry.key())) return false;
        board.wordBrushed.insert(entry.key().front());
    }
    return true;
}

}  // namespace

bool BoardCache::isRevealed(int slot) const {
    const auto hint = wordHinted.find(slot);
    return hint != wordHinted.end() && hint->second == Hint::Revealed;
}

// With five slots, 2 revealed and 4 marked, the first loop gives 1, 3, 5 and the second adds 4.
std::vector<int> BoardCache::hiddenSlots(int wordSize) const {
    std::vector<int> slots;
    for (int slot = 1; slot <= wordSize; ++slot) {
        if (!wordHinted.contains(slot)) slots.push_back(slot);
    }
    for (const auto& [slot, hint] : wordHinted) {
        if (hint == Hint::Marked && slot <= wordSize) slots.push_back(slot);
    }
    return slots;
}

// For the guess CRANE and the answer TRAIN, slots 2 and 3 are revealed and C and E greyed. N is in
// the answer but elsewhere, so it changes nothing.
void BoardCache::learnFrom(std::string_view guess, std::string_view answer) {
    for (std::size_t i = 0; i < guess.size(); ++i) {
        if (i < answer.size() && guess[i] == answer[i]) reveal(static_cast<int>(i) + 1);
        if (answer.find(guess[i]) == std::string_view::npos) wordBrushed.insert(guess[i]);
    }
}

// `learnFrom` greys only letters that the answer lacks, so a greyed letter found in this answer
// means the board belongs to another.
bool BoardCache::fitsLevel(std::string_view answer) const {
    return wordLogged.size() <= answer.size() &&
           std::ranges::all_of(wordLogged,
                               [&](const std::string& word) { return word.size() == answer.size(); }) &&
           std::ranges::all_of(wordHinted,
                               [&](const auto& hint) { return hint.first <= std::ssize(answer); }) &&
           std::ranges::none_of(answer, [&](char letter) { return wordBrushed.contains(letter); });
}

std::string encodeBoard(const BoardCache& board) {
    json hinted = json::object();
    for (const auto& [slot, hint] : board.wordHinted) hinted[std::to_string(slot)] = hint;
    json brushed = json::object();
    for (const char letter : board.wordBrushed) brushed[std::string(1, letter)] = 1;
    return json{{kLogged, board.wordLogged}, {kHinted, hinted}, {kBrushed, brushed}}.dump();
}

std::optional<BoardCache> decodeBoard(std::string_view text) {
    const json stored = json::parse(text, nullptr, false);
    BoardCache board;
    if (stored.is_discarded()) return board;
    if (!stored.is_object()) return std::nullopt;
    const auto read = [&](const char* name, auto reader) {
        const auto member = stored.find(name);
        // An empty list, an empty object or null counts as absent, so it passes whatever type the
        // reader expects.
        return member == stored.end() || member->empty() || reader(*member, board);
    };
    if (read(kLogged, readLogged) && read(kHinted, readHinted) && read(kBrushed, readBrushed)) return board;
    return std::nullopt;
}

std::string encodeKeyboard(std::string_view letters) {
    json list = json::array();
    for (const char letter : letters) list.push_back(std::string(1, letter));
    return list.dump();
}

std::optional<std::string> decodeKeyboard(std::string_view text) {
    const auto keys = wordsOf(json::parse(text, nullptr, false));
    if (!keys) return std::nullopt;
    std::string letters;
    for (const std::string& key : *keys) {
        if (key.size() != 1) return std::nullopt;
        letters += key;
    }
    // ABA has three letters but two distinct ones, so a repeated key is refused.
    if (distinctLetters(letters) != std::ssize(letters)) return std::nullopt;
    return letters;
}

}  // namespace app::rules
