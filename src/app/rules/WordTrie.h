// The dictionary as a letter tree, and the reading of word lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app::rules {

// Takes the next word, a run of ASCII letters, off the front of the text. Empty at the end.
std::string_view takeWord(std::string_view& text);

std::size_t countWords(std::string_view text);

class WordTrie {
public:
    enum class Case { Upper, AsGiven };

    // Makes room for about that many English words, whose shared beginnings leave each a little over two
    // nodes.
    void reserve(std::size_t words) { nodes_.reserve(words * 5 / 2); }

    void insert(std::string_view word, Case letters = Case::Upper);
    bool contains(std::string_view word) const;

    // Every word of that length made only of the given letters.
    std::vector<std::string> wordsFrom(std::size_t length, std::string_view letters) const;

    std::size_t bytes() const { return nodes_.capacity() * sizeof(Node); }

private:
    // A node's children are a list, newest first. Word lists are sorted, so the child that an insertion
    // wants is nearly always the first. Index 0 is the root, and so also stands for "none".
    struct Node {
        std::uint32_t firstChild = 0;
        std::uint32_t nextSibling = 0;
        char letter = 0;
        bool endsWord = false;
    };

    std::uint32_t child(std::uint32_t node, char letter) const;
    void collect(std::uint32_t node, std::size_t length, std::string_view letters, std::string& prefix,
                 std::vector<std::string>& words) const;

    std::vector<Node> nodes_ = std::vector<Node>(1);
};

}  // namespace app::rules
