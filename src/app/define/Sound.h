// The sounds and the music, by the role they play.
#pragma once

#include <array>
#include <string_view>

namespace app {

namespace Sound {
// For a button that makes no sound of its own.
inline constexpr std::string_view None;
// `All` below is written out by hand: a new effect must be entered there too. The array takes its
// element type and its size from its entries, so no count needs changing.
inline constexpr std::string_view Click = "music/Tova_hit.mp3";
inline constexpr std::string_view PlayGame = "music/Tova_play.mp3";
inline constexpr std::string_view GetCoin = "music/Tova_coin.mp3";
inline constexpr std::string_view ClickShop = "music/Tova_buy.mp3";
inline constexpr std::string_view Shuffle = "music/Tova_shuffle.mp3";
inline constexpr std::string_view Hint = "music/Tova_hint.mp3";
inline constexpr std::string_view Fill = "music/Tova_fill.mp3";
inline constexpr std::string_view Brush = "music/Tova_brush.mp3";
// The extension is part of the path. This file, like those of `NotWord` and `ChallengeIsRevive`,
// is a .wav, while the others are .mp3.
inline constexpr std::string_view PutLetter = "music/Tova_letter.wav";
// The constants name the role, not the file: this one plays "wrong", and `IsWord` plays "up".
inline constexpr std::string_view DropLetter = "music/Tova_wrong.mp3";
inline constexpr std::string_view IsWord = "music/Tova_up.mp3";
inline constexpr std::string_view NotWord = "music/Tova_error.wav";
inline constexpr std::string_view LastGuess = "music/Tova_last.mp3";
inline constexpr std::string_view WinLevel = "music/Tova_win.mp3";
inline constexpr std::string_view WinChapter = "music/Tova_complete.mp3";
inline constexpr std::string_view ChallengeShowRevive = "music/Tova_restartShow.mp3";
inline constexpr std::string_view ChallengeIsRevive = "music/Tova_restart.wav";
// Shares the chapter's sound, so a change to `WinChapter` changes this too. `All` lists only
// `WinChapter`, which keeps the same file from appearing twice.
inline constexpr std::string_view ChallengeSuccess = WinChapter;
inline constexpr std::string_view ChallengeFailed = "music/Tova_fail.mp3";
// The wheel's three files have a different prefix from the rest.
inline constexpr std::string_view DailyWheelTurn = "music/Tovalin_Wheel.mp3";
inline constexpr std::string_view DailyWheelOpen = "music/Tovalin_WheelOpen.mp3";
inline constexpr std::string_view DailyWheelWin = "music/Tovalin_WheelWin.mp3";

// Every effect above, roughly in the order in which a player first hears them: a day begins at the wheel.
inline constexpr std::array All{Click,
                                DailyWheelOpen,
                                DailyWheelTurn,
                                DailyWheelWin,
                                GetCoin,
                                PlayGame,
                                PutLetter,
                                DropLetter,
                                IsWord,
                                NotWord,
                                LastGuess,
                                WinLevel,
                                WinChapter,
                                ClickShop,
                                Shuffle,
                                Hint,
                                Fill,
                                Brush,
                                ChallengeShowRevive,
                                ChallengeIsRevive,
                                ChallengeFailed};
}  // namespace Sound

namespace Music {
// Kept apart from the effects, and so not in `Sound::All`; code that walks that list does not
// reach the music.
inline constexpr std::string_view Lobby = "music/Tova_bgm.mp3";
}  // namespace Music

}  // namespace app
