// What the source files of the level screen have to agree on.
#pragma once

namespace app::game_wnd {

// The z-orders of the screen's children.
inline constexpr int kBackgroundZ = -1;
inline constexpr int kTipZ = 1;
inline constexpr int kToastZ = 5;
inline constexpr int kFlightZ = 15;
inline constexpr int kGlowZ = 304;
inline constexpr int kTouchMaskZ = 1000;

// The tags of the screen's actions.
inline constexpr int kBoardTag = 997;
inline constexpr int kIdleTag = 998;
inline constexpr int kPopUpChainTag = 999;

// No level, stage or revive gives anything near as many.
inline constexpr int kMostGuesses = 999;
// From a full input row to its judgement.
inline constexpr double kJudgePause = 0.5;
// A tip's number is its cell's slot, plus this for each row.
inline constexpr int kTipsPerRow = 10;

}  // namespace app::game_wnd
