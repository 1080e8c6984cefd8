/*
 * Works out a won level's place in its chapter and its reward, with places counted from
 * `level_start` as 1.
 */
#include "app/rules/ChapterProgress.h"

#include <algorithm>

namespace app::rules {

ChapterProgress chapterProgress(const ChapterInfo& chapter, int level) {
    const auto place = [&](int of) { return of - chapter.level_start + 1; };
    ChapterProgress progress;
    progress.pos = place(level);
    progress.len = place(chapter.level_over);
    for (std::size_t i = 0; i < std::min(chapter.reward_level.size(), chapter.reward.size()); ++i) {
        // In a chapter of levels 11 to 20, a reward at level 15 has place 5 of 10, so its share is
        // 0.5.
        progress.arr.push_back(static_cast<double>(place(chapter.reward_level[i])) / progress.len);
        if (chapter.reward_level[i] != level) continue;
        progress.coin = chapter.reward[i];
        progress.coinPos = static_cast<int>(i) + 1;
    }
    return progress;
}

int wholePercent(double share) {
    // 0.58 times 100 falls just short of 58.
    constexpr double kSlack = 1e-9;
    return static_cast<int>(share * 100 + kSlack);
}

}  // namespace app::rules
