// The tags of the layers that a scene holds its windows in.
#pragma once

namespace app {

// Full-screen windows: the loading screen, the lobby, the level screens.
inline constexpr int MAINUI_LAYER = 202;
// The blurred copy of the main layer.
inline constexpr int MAINUI_LAYER_UP = 204;
// Pop-ups, and the level screen's own panels.
inline constexpr int MSG_LAYER = 304;

// Reserved: no scene has these.
inline constexpr int WND_LAYER_DOWN = 203;
inline constexpr int WND_LAYER = 205;
inline constexpr int TOP_LAYER = 206;
inline constexpr int LOADING_LAYER = 405;

}  // namespace app
