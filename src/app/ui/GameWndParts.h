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

}  // namespace app::game_wnd
