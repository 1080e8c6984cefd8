// The sheets and skeletal animations that several screens use. Each screen names the rest of its own.
#pragma once

namespace app {

namespace Sheet {
inline constexpr const char* Challenge = "challenge";
inline constexpr const char* Common = "common_ui/common_ui";
inline constexpr const char* Game = "game";
inline constexpr const char* Tutorial = "tutorial";
}  // namespace Sheet

namespace Anim {
inline constexpr const char* Landscape = "BackGround2/BackGround2";
inline constexpr const char* Celebration = "Clear/Clear";
inline constexpr const char* GetCoin = "Get_Coin/Get_Coin";
inline constexpr const char* Glow = "Glow/Glow";
inline constexpr const char* Hand = "NewUser/NewUser";
inline constexpr const char* Item = "Item/Item";
inline constexpr const char* Logo = "Logo/Logo";
inline constexpr const char* Shine = "Shine/Shine";
}  // namespace Anim

}  // namespace app
