/*
 * Splits text into runs of ASCII letters, and keeps words in a tree whose nodes share one vector.
 * Insertion, lookup and the search by letters walk down from the root through sibling lists. Links
 * are indices, not pointers, so they stay valid when the vector grows.
 */
#include "app/rules/WordTrie.h"

namespace app::rules {
namespace {

constexpr unsigned kLowerCaseBit = 0x20;

bool isLetter(char character) {
    // Setting the bit folds upper case onto lower. The subtraction is unsigned, so a character
    // below 'a' wraps to a huge value and one comparison checks both ends.
    return (static_cast<unsigned char>(character) | kLowerCaseBit) - 'a' < 26;
}

}  // namespace

std::string_view takeWord(std::string_view& text) {
    std::size_t start = 0;
    while (start < text.size() && !isLetter(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && isLetter(text[end])) ++end;
    // A view into the caller's buffer, valid no longer than that is. "don't" gives "don" and, on
    // the next call, "t".
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

std::size_t countWords(std::string_view text) {
    std::size_t count = 0;
    bool inWord = false;
    for (const char character : text) {
        const bool letter = isLetter(character);
        count += static_cast<std::size_t>(letter && !inWord);
        inWord = letter;
    }
    return count;
}

void WordTrie::insert(std::string_view word, Case letters) {
    const unsigned keptBits = letters == Case::Upper ? ~kLowerCaseBit : ~0U;
    std::uint32_t node = 0;
    for (const char given : word) {
        // Clearing the bit gives upper case for letters alone, so words inserted with Case::Upper
        // must hold nothing else.
        const auto letter = static_cast<char>(static_cast<unsigned char>(given) & keptBits);
        std::uint32_t next = child(node, letter);
        if (next == 0) {
            next = static_cast<std::uint32_t>(nodes_.size());
            nodes_.push_back({.nextSibling = nodes_[node].firstChild, .letter = letter});
            nodes_[node].firstChild = next;
        }
        node = next;
    }
    nodes_[node].endsWord = true;
}

bool WordTrie::contains(std::string_view word) const {
    std::uint32_t node = 0;
    for (const char letter : word) {
        // Letters are compared as stored: "cat" is not found after "CAT" was inserted.
        node = child(node, letter);
        if (node == 0) return false;
    }
    // The path may be no more than the beginning of a longer word.
    return nodes_[node].endsWord;
}

std::vector<std::string> WordTrie::wordsFrom(std::size_t length, std::string_view letters) const {
    std::vector<std::string> words;
    std::string prefix;
    collect(0, length, letters, prefix, words);
    return words;
}

std::uint32_t WordTrie::child(std::uint32_t node, char letter) const {
    std::uint32_t candidate = nodes_[node].firstChild;
    while (candidate != 0 && nodes_[candidate].letter != letter) candidate = nodes_[candidate].nextSibling;
    return candidate;
}

void WordTrie::collect(std::uint32_t node, std::size_t length, std::string_view letters, std::string& prefix,
                       std::vector<std::string>& words) const {
    if (prefix.size() == length) {
        if (nodes_[node].endsWord) words.push_back(prefix);
        return;
    }
    for (auto next = nodes_[node].firstChild; next != 0; next = nodes_[next].nextSibling) {
        // Skips the whole branch below an unusable letter. Letters are not used up: "TA" also
        // allows "TAT".
        if (letters.find(nodes_[next].letter) == std::string_view::npos) continue;
        prefix.push_back(nodes_[next].letter);
        collect(next, length, letters, prefix, words);
        prefix.pop_back();
    }
}

}  // namespace app::rules
