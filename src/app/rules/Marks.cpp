/*
 * Colours a guess in two passes and scores how much of the answer is known.
 */
#include "app/rules/Marks.h"

#include <set>
#include <string>

namespace app::rules {

// The second pass uses up the answer's letters that the greens left. LEVEL against HELLO leaves
// HLLO, so both Ls are Contain, but the second E finds none and is Non.
std::vector<Mark> markGuess(std::string_view guess, std::string_view answer) {
    std::vector<Mark> marks(guess.size(), Mark::Non);
    std::string unmatched;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (i < guess.size() && guess[i] == answer[i]) {
            marks[i] = Mark::Right;
        } else {
            unmatched += answer[i];
        }
    }
    for (std::size_t i = 0; i < guess.size(); ++i) {
        const std::size_t match = unmatched.find(guess[i]);
        if (marks[i] == Mark::Right || match == std::string::npos) continue;
        marks[i] = Mark::Contain;
        unmatched.erase(match, 1);
    }
    return marks;
}

int distinctLetters(std::string_view word) {
    return static_cast<int>(std::set<char>(word.begin(), word.end()).size());
}

void GlowScore::set(int slot, double score) {
    double& held = scores_[slot];
    if (held < kKnown) held = score;
}

bool GlowScore::isNearlySolved(int wordSize) const {
    double known = 0;
    for (const auto& [slot, score] : scores_) known += score;
    // Three known slots and two close ones in five make 4, which is enough.
    return wordSize - known <= 1;
}

}  // namespace app::rules
