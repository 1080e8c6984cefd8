// How far through its chapter a won level is, and what it pays.
#pragma once

#include <vector>

#include "app/rules/Tables.h"

namespace app::rules {

struct ChapterProgress {
    // The level's place, from 1, among the chapter's `len` levels.
    int pos = 1;
    int len = 1;
    // For each of the chapter's rewards, the share of the chapter that is done when it is paid.
    std::vector<double> arr;
    // This level's reward and its number from 1; both 0 without one.
    int coin = 0;
    int coinPos = 0;

    double before() const { return static_cast<double>(pos - 1) / len; }
    double after() const { return static_cast<double>(pos) / len; }
    bool endsChapter() const { return pos == len; }
};

ChapterProgress chapterProgress(const ChapterInfo& chapter, int level);

// A share from 0 to 1 in whole percent, rounded down.
int wholePercent(double share);

}  // namespace app::rules
