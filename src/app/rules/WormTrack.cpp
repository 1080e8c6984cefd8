/*
 * Holds the worm mode's geometry and scoring as functions that keep no state between calls. Rows
 * are dealt by shuffling tiles or slots and then turning slot numbers into centers. The worm moves
 * by steering its head and letting a segment follow its leader, frame by frame. Chance enters
 * through the Random passed in.
 */
#include "app/rules/WormTrack.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app::rules::worm {
namespace {

constexpr int kThemes = 5;
constexpr int kFirstThemeDay = 2;

constexpr float kTrackWidth = 768;
constexpr float kHalfTile = kRowPitch / 2;
// Tiles are wider than their slots, since their pictures have a clear margin.
constexpr float kTileShift = -12;

constexpr float kHeadReach = 330;
constexpr float kHeadWidth = 90;
constexpr float kHeadHeight = 45;
constexpr float kTileHitMargin = 40;
constexpr float kTileHitHeight = 110;

constexpr float kSegmentSpacing = 48;
constexpr float kInLine = 0.01F;
constexpr float kLeastFollowStep = 2;
constexpr float kFollowShare = 0.2F;
constexpr double kBraking = 0.05;

struct RowShape {
    float tileWidth;
    std::size_t slots;
};

RowShape shapeOf(const WormTrackRow& row) {
    switch (row.size_type) {
        case 6:
            return {400, 2};
        case 4:
            return {280, 3};
        default:
            return {217, 4};
    }
}

Point slotCenter(std::size_t slot, std::size_t slots, float tileWidth, float rowY) {
    // Measured from the track's left edge, while steer counts from the middle. Three tiles of 280
    // have their centers at 128, 384 and 640.
    const float left = kTrackWidth * static_cast<float>(slot) / static_cast<float>(slots);
    return {left + tileWidth / 2 + kTileShift, rowY + kHalfTile};
}

}  // namespace

VisibleRange visibleRange(float screenHeight, float wormLine, float scale) {
    // On a wide screen half a tile is more than that many screen units, and all of it must have left.
    return {.up = (screenHeight - wormLine + kHalfTile) / scale, .down = -kHalfTile / std::min(scale, 1.0F)};
}

int themeDay(std::int64_t dailyResets) {
    // The remainder of a negative number is negative, hence the added kThemes: 2 resets give theme
    // 1, 7 give 1 again, and 1 gives 5.
    return static_cast<int>(((dailyResets - kFirstThemeDay) % kThemes + kThemes) % kThemes) + 1;
}

float distanceOf(const WormTrackRow& row) {
    return static_cast<float>(row.point) * kRowPitch;
}

float finishDistance(std::span<const WormTrackRow> track) {
    // One row beyond the last entry, which must therefore be the farthest. An empty track still
    // gets one row's length.
    return (track.empty() ? 0 : distanceOf(track.back())) + kRowPitch;
}

std::vector<Tile> dealWords(const WormTrackRow& row, const WormWord& words, float y, Random& random) {
    const float width = shapeOf(row).tileWidth;
    std::vector<Tile> tiles{{{}, width, words.correct, true}};
    for (const std::string& word : words.wrong) tiles.push_back({{}, width, word, false});
    // Shuffled before the centers are set, so the correct word, put in first, can land in any
    // place.
    random.shuffle(tiles);
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].center = slotCenter(i, tiles.size(), width, y);
    return tiles;
}

std::vector<Tile> dealBlocks(const WormTrackRow& row, float y, Random& random) {
    if (row.block <= 0) return {};
    const RowShape shape = shapeOf(row);
    std::vector<std::size_t> slots(shape.slots);
    std::iota(slots.begin(), slots.end(), 0);
    random.shuffle(slots);
    // The first slots of the shuffled list are a random choice without repeats. A block count
    // above the number of slots fills the row.
    slots.resize(std::min(shape.slots, static_cast<std::size_t>(row.block)));

    std::vector<Tile> tiles;
    tiles.reserve(slots.size());
    for (const std::size_t slot : slots) {
        tiles.push_back({slotCenter(slot, shape.slots, shape.tileWidth, y), shape.tileWidth, "", false});
    }
    return tiles;
}

float steer(float x, float move) {
    return std::clamp(x + move, -kHeadReach, kHeadReach);
}

Point follow(Point follower, Point leader, float speed) {
    // The segment drops back by the speed until it is a full spacing below its leader, and is held
    // there.
    follower.y = std::max(leader.y - kSegmentSpacing, follower.y - speed);
    const float gap = std::abs(follower.x - leader.x);
    if (gap > kInLine) {
        // A fifth of the gap closes per frame, but at least 2 units, so that the end is reached:
        // 30 becomes 24, 100 is cut to 48, and 1 becomes 0.
        const float step = std::max(kLeastFollowStep, kFollowShare * gap);
        follower.x =
            leader.x + std::copysign(std::clamp(gap - step, 0.0F, kSegmentSpacing), follower.x - leader.x);
    }
    return follower;
}

std::optional<float> touchDistance(Point head, Point tile, float tileWidth) {
    const float across = tile.x - head.x;
    const float ahead = tile.y - head.y;
    // The head's point is the middle of its lower edge. With a tile 280 wide, it touches up to 165
    // sideways and from 55 below to 100 above.
    const bool touches = std::abs(across) <= (tileWidth - kTileHitMargin + kHeadWidth) / 2 &&
                         ahead >= -kTileHitHeight / 2 && ahead <= kHeadHeight + kTileHitHeight / 2;
    if (!touches) return std::nullopt;
    return std::hypot(across, ahead);
}

float brakedSpeed(int frames) {
    // Falls from 5 to 2.5 after 50 frames and to 0 after 100; the maximum keeps the track from
    // running backwards.
    return static_cast<float>(std::max(0.0, kStartSpeed - kBraking * frames));
}

std::int64_t reward(int score, int fullReward) {
    // Widened before multiplying, and divided last to keep the fraction until then: 7 points of a
    // reward of 25 give 175 / 10 = 17.
    return std::int64_t{score} * fullReward / kFullScore;
}

}  // namespace app::rules::worm
