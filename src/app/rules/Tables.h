// The records that the packaged tables are read into.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/rules/Reward.h"

namespace app {

struct LevelInfo {
    static constexpr int kAnswers = 4;

    // The alternative answers, and for each the slots (from 1) that are revealed at the start.
    std::array<std::string, kAnswers> words;
    std::array<std::vector<int>, kAnswers> hints;
    // The keyboard's size.
    int num = 0;
    int guesses = 0;
    std::optional<int> chapter;
};

struct ChapterInfo {
    int level_start = 0;
    int level_over = 0;
    // Parallel: winning reward_level[i] pays reward[i] coins.
    std::vector<int> reward;
    std::vector<int> reward_level;
    int background = 0;
    int music = 0;
};

struct ReviveInfo {
    int guesses = 0;
    int coin = 0;
};

struct ChallengeInfo {
    // The answers' lengths, top row first.
    std::vector<int> size_arr;
    // The smallest keyboard.
    int num = 0;
    int guesses = 0;
    RewardList reward;
};

struct WheelSegment {
    // As a reward_id: multiplies what the earlier wheels of the spin have won by reward_num.
    static constexpr int kMultiplier = 1;

    // Its place on its wheel, from 1.
    int id = 0;
    int wheel_id = 0;
    int chance = 0;
    int reward_id = 0;
    int reward_num = 0;
};

struct DailyBonus {
    int day = 0;
    RewardList reward;
};

struct WormTrackRow {
    // Along the track, in row pitches.
    double point = 0;
    int size_type = 0;
    // The word stage; 0 for a row of `block` blank blocks.
    int word = 0;
    int block = 0;
};

struct WormWord {
    std::string correct;
    std::vector<std::string> wrong;
};

}  // namespace app
