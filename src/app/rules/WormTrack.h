// The arithmetic of the worm mode: how a row of the track is dealt, how the worm's body follows its head and
// which tile the head touches. Lengths are map units, in which the track is 768 wide; speeds are per frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/rules/Random.h"
#include "app/rules/Tables.h"

namespace app::rules::worm {

inline constexpr float kRowPitch = 148;
inline constexpr float kStartSpeed = 5;
inline constexpr int kFullScore = 10;

struct Point {
    float x = 0;
    float y = 0;
};

struct Tile {
    Point center;
    float width = 0;
    // Empty on a block.
    std::string word;
    bool correct = false;
};

// The part of the track that has tiles: rows are laid once they are less than `up` ahead of the worm, and
// taken away when their middle is below the height `down`. Both happen out of sight.
struct VisibleRange {
    float up = 0;
    float down = 0;
};
VisibleRange visibleRange(float screenHeight, float wormLine, float scale);

// From 1 to 5. The mode opens on the second day of play, with the first theme.
int themeDay(std::int64_t dailyResets);

// How far from the start a row begins, and the finish line lies.
float distanceOf(const WormTrackRow& row);
float finishDistance(std::span<const WormTrackRow> track);

// The tiles of a row whose lower edge is at `y`, in places drawn by chance.
std::vector<Tile> dealWords(const WormTrackRow& row, const WormWord& words, float y, Random& random);
std::vector<Tile> dealBlocks(const WormTrackRow& row, float y, Random& random);

// The head's x, from the middle of the track, after a sideways move.
float steer(float x, float move);
// Where a segment is after one more frame behind its leader.
Point follow(Point follower, Point leader, float speed);
// The distance from the head to the middle of a tile that it touches; none when it does not.
std::optional<float> touchDistance(Point head, Point tile, float tileWidth);

// The speed that many frames after the finish line; 0 once the track has stopped.
float brakedSpeed(int frames);

std::int64_t reward(int score, int fullReward);

}  // namespace app::rules::worm
