#include "app/rules/ChallengeColumn.h"

#include <algorithm>

namespace app::rules {

ChallengeColumn::ChallengeColumn(const std::vector<std::string>& words, float width) {
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const auto cells = static_cast<float>(word->size());
        const float bound = std::min(NORMAL_BOUND, width / cells);
        rows_.push_back(
            {static_cast<int>(word->size()), bound, (width - (cells - 1) * bound) / 2, height_ + bound / 2});
        height_ += bound;
    }
    std::ranges::reverse(rows_);
}

}  // namespace app::rules
