#include "app/rules/ChallengeColumn.h"

#include <algorithm>

namespace app::rules {

ChallengeColumn::ChallengeColumn(const std::vector<std::string>& words, float width) {
    for (const std::string& word : words) {
        const auto cells = static_cast<float>(word.size());
        const float bound = std::min(NORMAL_BOUND, width / cells);
        rows_.push_back(
            {static_cast<int>(word.size()), bound, (width - (cells - 1) * bound) / 2, -height_ - bound / 2});
        height_ += bound;
    }
    // They were hung from the top, whose height is known only now.
    for (Row& row : rows_) row.y += height_;
}

}  // namespace app::rules
