/*
 * Draws a keyboard's decoy letters by weight and picks words, avoiding given ones while others
 * remain.
 */
#include "app/rules/Picks.h"

#include <algorithm>

namespace app::rules {
namespace {

// Walks the running sum up to a random point below the total. With weights 1, 2 and 1 and a
// fraction of 0.6, the point is 2.4 and the sums 1 and 3 give place 1. The pool must not be empty.
std::size_t drawByWeight(std::string_view pool, const LetterWeights& weights, Random& random) {
    const auto weightOf = [&](char letter) { return weights[static_cast<std::size_t>(letter - 'A')]; };
    double total = 0;
    for (const char letter : pool) total += weightOf(letter);

    const double drawn = random.fraction() * total;
    double sum = 0;
    for (std::size_t place = 0; place < pool.size(); ++place) {
        sum += weightOf(pool[place]);
        if (sum >= drawn) return place;
    }
    return pool.size() - 1;
}

}  // namespace

std::string pickKeyboard(int size, std::string_view answer, const LetterWeights& weights, Random& random) {
    std::string keys;
    std::string pool;
    for (const char letter : kAlphabet)
        (answer.find(letter) != std::string_view::npos ? keys : pool) += letter;

    while (std::ssize(keys) < size && !pool.empty()) {
        const std::size_t place = drawByWeight(pool, weights, random);
        keys += pool[place];
        // A drawn letter leaves the pool, so no key appears twice.
        pool.erase(place, 1);
    }
    return keys;
}

std::string pickWord(const std::vector<std::string>& words, const std::vector<std::string>& avoid,
                     Random& random) {
    std::vector<std::string> fresh = words;
    std::erase_if(fresh, [&](const std::string& word) { return std::ranges::count(avoid, word) > 0; });
    const std::vector<std::string>& choice = fresh.empty() ? words : fresh;
    return choice[random.index(choice.size())];
}

}  // namespace app::rules
