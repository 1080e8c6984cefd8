// The column of rows that takes the guess log's place, and the locks on the rows still to come.
#include "app/define/SharedAssets.h"
#include "app/ui/ChallengeWnd.h"
#include "app/ui/GameWndParts.h"
#include "app/utils/UiHelpers.h"
#include "engine/animation/Particles.h"

namespace app {
namespace {

// The name under which setLogUnlockAnim finds the group that initLogMap made.
constexpr const char* kLocks = "Lock";

// In the log panel.
constexpr int kCellsZ = -2;
// Above the empty cells, so that a lock covers the cell of its row.
constexpr int kLocksZ = -1;
// Above the locks and cells, as the animation plays where a lock has just been taken away.
constexpr int kUnlockZ = 5;
// On the screen.
constexpr int kSparksZ = 1;

// The panel owns the group; the reference is good until the panel removes it.
Node& addGroup(Node& panel, std::string name, int z) {
    Node& group = panel.addChild(std::make_unique<Node>(), z);
    group.setName(std::move(name));
    return group;
}

}  // namespace

void ChallengeWnd::initLogMap() {
    const float width = panel_log->size().width;
    // Must come before the loops, since cell positions, scales and row lengths are all read from
    // it.
    logBoundData = {wordResultArr, width};
    resizeLog({width, logBoundData.height()});

    panel_log->removeAllChildren();
    Node& cells = addGroup(*panel_log, "Bg", kCellsZ);
    Node& locks = addGroup(*panel_log, kLocks, kLocksZ);
    for (int row = 1; row <= rowCount(); ++row) {
        for (int x = 1; x <= logBoundData.row(row).length; ++x) {
            addEmptyCell(cells, getLogMapPos(x, row), getLogMapScale(row));
        }
        // With wordRow at 2 of 4, rows 3 and 4 get locks. On a resumed stage the solved rows
        // therefore stay open.
        if (row > wordRow) addRowLock(locks, row);
    }
}

Vec2 ChallengeWnd::getLogMapPos(int x, int y) const {
    const auto& row = logBoundData.row(y);
    return {row.cellX(x), row.y};
}

float ChallengeWnd::getLogMapScale(int y) const {
    return logBoundData.row(y).scale();
}

void ChallengeWnd::addRowLock(Node& locks, int row) {
    Node& lock = locks.add();
    // setLogUnlockAnim looks the lock up by this row number.
    lock.setTag(row);
    const auto frame = SimpleSpriteFrame("challenge_Pieces_Null2.png", Sheet::Challenge);
    for (int x = 1; x <= logBoundData.row(row).length; ++x) {
        Image& cell =
            addAt(lock, std::make_unique<Image>(frame), {getLogMapPos(x, row), getLogMapScale(row)});
        cell.setTag(x);
        cell.setTouchEnabled(true);
        // The tag combines row and column, so cells differ across the column while a row has no
        // more than kTipsPerRow of them. Capturing the cell by reference works because the handler
        // belongs to that cell.
        setClick(cell, [this, &cell, tag = x + game_wnd::kTipsPerRow * row] { showUnlockTip(cell, tag); });
    }
}

void ChallengeWnd::showUnlockTip(const Node& cell, int tag) {
    showTipPicture("challenge_Tips_GreenComplete.png", Sheet::Challenge, cell, tag);
}

// Takes the row just solved, not the one to open.
void ChallengeWnd::setLogUnlockAnim(int row) {
    for (int x = 1; x <= logBoundData.row(row).length; ++x) {
        // The sparks are children of the screen, so the panel's position has to be converted.
        const Vec2 cell = panel_log->toWorld(getLogMapPos(x, row));
        addAt(*this, std::make_unique<Particles>("particle/CorrectWord"),
              {cell, getLogMapScale(row), kSparksZ})
            .removeWhenDone();
    }

    const int next = row + 1;
    Node* lock = need(*panel_log, kLocks).childByTag(next);
    // After the last row there is no next lock, and the sparks are all that shows.
    if (lock == nullptr) return;
    // Removed at once, so the row is already open while the animation plays over it.
    lock->removeFromParent();
    const Vec2 middle{panel_log->size().width / 2, logBoundData.row(next).y};
    Skeleton& unlock = addOnce(*panel_log, "Challenge_unlock/Challenge_unlock", "animation",
                               {middle, getLogMapScale(next), kUnlockZ});
    unlock.setOnEnd([&unlock](const std::string&) { unlock.removeFromParent(); });
}

}  // namespace app
