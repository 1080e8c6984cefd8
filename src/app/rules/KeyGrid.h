// Where the keys of a keyboard go.
#pragma once

#include <vector>

namespace app {

// The side of a letter's cell at scale 1.
inline constexpr float NORMAL_BOUND = 130;

}  // namespace app

namespace app::rules {

struct KeyGrid {
    struct Point {
        float x = 0;
        float y = 0;
    };

    // The middle of each key, line by line from the top, measured from the area's lower left corner.
    std::vector<Point> positions;
    // Never above 1.
    float scale = 1;
};

// Each line is centred in the area, and so is the block of lines.
KeyGrid layOutKeys(int total, float width, float height);

}  // namespace app::rules
