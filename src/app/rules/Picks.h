// The random picks that set a game up: a keyboard's letters and a challenge's answers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/rules/Random.h"

namespace app::rules {

inline constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// How likely each letter, A to Z, is as a decoy.
using LetterWeights = std::array<double, kAlphabet.size()>;

// The answer's distinct letters in alphabetical order, then decoys drawn by weight until there are `size`.
std::string pickKeyboard(int size, std::string_view answer, const LetterWeights& weights, Random& random);

// Any of the words, of which there is at least one, that is not to be avoided; or any at all when all are.
std::string pickWord(const std::vector<std::string>& words, const std::vector<std::string>& avoid,
                     Random& random);

}  // namespace app::rules
