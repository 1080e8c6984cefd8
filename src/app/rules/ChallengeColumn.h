// Where the cells of a daily challenge's column lie. Rows and cells count from 1, and row 1 is at the top.
#pragma once

#include <string>
#include <vector>

#include "app/rules/KeyGrid.h"

namespace app::rules {

class ChallengeColumn {
public:
    struct Row {
        int length = 0;
        // The side of a cell.
        float bound = 0;
        // The centre of the first cell, from the column's lower left corner.
        float x = 0;
        float y = 0;

        float scale() const { return bound / NORMAL_BOUND; }
        float cellX(int cell) const { return x + bound * static_cast<float>(cell - 1); }
    };

    ChallengeColumn() = default;
    // A centred row for each word. Its cells have the normal size, or less where they would not fit the
    // width.
    ChallengeColumn(const std::vector<std::string>& words, float width);

    const Row& row(int number) const { return rows_.at(static_cast<std::size_t>(number - 1)); }
    float height() const { return height_; }

private:
    std::vector<Row> rows_;
    float height_ = 0;
};

}  // namespace app::rules
