// How a guess is coloured against the answer, and how much of the answer the colours have given away.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace app::rules {

enum class Mark { Right, Contain, Non };

// One mark for each letter of the guess. Greens are taken first, so a letter is orange only as often as the
// answer still has it unmatched.
std::vector<Mark> markGuess(std::string_view guess, std::string_view answer);

int distinctLetters(std::string_view word);

// A slot whose letter is known counts 1, and one that has shown an orange letter a half.
class GlowScore {
public:
    static constexpr double kKnown = 1;
    static constexpr double kClose = 0.5;

    // A known slot stays known.
    void set(int slot, double score);
    // At most one letter is left to find.
    bool isNearlySolved(int wordSize) const;

private:
    std::map<int, double> scores_;
};

}  // namespace app::rules
