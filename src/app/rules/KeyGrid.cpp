#include "app/rules/KeyGrid.h"

#include <algorithm>

namespace app::rules {
namespace {

constexpr float kMargins = 20;
constexpr int kFirstLineKeys = 4;
constexpr int kFewestKeysPerLine = 3;

struct Shape {
    int perLine = kFirstLineKeys;
    int lines = 1;
    float cell = NORMAL_BOUND;
};

// The grid grows by a column or by a line, whichever leaves the larger cells, until it holds every key. After
// a new line it starts narrow again, so that the keys spread evenly over the lines.
Shape shapeFor(int total, float width, float height) {
    Shape shape;
    while (total > shape.perLine * shape.lines) {
        const float ifWider = width / static_cast<float>(shape.perLine + 1);
        const float ifHigher = height / static_cast<float>(shape.lines + 1);
        if (ifWider >= ifHigher) {
            ++shape.perLine;
        } else {
            shape.perLine = std::max(kFewestKeysPerLine, ++shape.lines);
        }
        shape.cell = std::min(shape.cell, std::max(ifWider, ifHigher));
    }
    return shape;
}

// How far from the middle of `count` cells the one at `index` (from 0) lies, in cells.
float offCentre(int index, int count) {
    return static_cast<float>(2 * index + 1 - count) / 2;
}

}  // namespace

KeyGrid layOutKeys(int total, float width, float height) {
    const Shape shape = shapeFor(total, width - kMargins, height - kMargins);
    KeyGrid grid;
    grid.scale = shape.cell / NORMAL_BOUND;
    for (int key = 0; key < total; ++key) {
        const int line = key / shape.perLine;
        const int onLine = std::min(shape.perLine, total - line * shape.perLine);
        grid.positions.push_back({width / 2 + offCentre(key % shape.perLine, onLine) * shape.cell,
                                  height / 2 - offCentre(line, shape.lines) * shape.cell});
    }
    return grid;
}

}  // namespace app::rules
