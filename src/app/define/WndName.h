// The names by which windows are registered, opened, closed and reported to analytics.
#pragma once

#include <array>
#include <string_view>

namespace app {

namespace WND_NAME {
inline constexpr std::string_view ENTER_GAME_WND = "EnterGameWnd";
inline constexpr std::string_view MAIN_WND = "MainWnd";
inline constexpr std::string_view SETTING_WND = "SettingWnd";
inline constexpr std::string_view DAILYBONUS_WND = "DailyBonusWnd";
inline constexpr std::string_view HOWTOPLAY_WND = "HowToPlayWnd";
inline constexpr std::string_view PRIZE_WND = "PrizeWnd";
inline constexpr std::string_view QUIT_WND = "QuitWnd";
inline constexpr std::string_view RATE_WND = "FateWnd";
inline constexpr std::string_view DAILY_LUCKYWHEEL_WND = "DailyLuckyWheelWnd";
inline constexpr std::string_view COMMON_DIALOG_WND = "CommonDialogWnd";
inline constexpr std::string_view GAME_WND = "GameWnd";
inline constexpr std::string_view GAME_REVIVE_WND = "GameReviveWnd";
inline constexpr std::string_view GAME_FAILED_WND = "GameFailedWnd";
inline constexpr std::string_view GAME_CHALLENGE_UNLOCK_WND = "GameChallengeUnlockWnd";
inline constexpr std::string_view GAME_ALLCOMPLETE_WND = "GameAllCompleteWnd";
inline constexpr std::string_view TUTORIAL_WND = "TutorialWnd";
inline constexpr std::string_view CHALLENGE_WND = "ChallengeWnd";
inline constexpr std::string_view CHALLENGE_START_WND = "ChallengeStartWnd";
inline constexpr std::string_view CHALLENGE_RECORD_WND = "ChallengeRecordWnd";
inline constexpr std::string_view CHALLENGE_ALLCOMPLETE_WND = "ChallengeAllCompleteWnd";
inline constexpr std::string_view CHALLENGE_WORM_WND = "ChallengeWormWnd";
inline constexpr std::string_view FAQ_WND = "FaqWnd";
inline constexpr std::string_view SHOP_WND = "ShopWnd";
inline constexpr std::string_view SUPERSALE_WND = "SuperSaleWnd";
inline constexpr std::string_view INSPIRING_AD_BONUS_WND = "InspiringADBonusWnd";
}  // namespace WND_NAME

// Windows that open without a lock, and windows that hide the main screen: there are none of either.
inline constexpr std::array<std::string_view, 0> POPWND_DEFINE_TIPS_WNDS{};
inline constexpr std::array<std::string_view, 0> POPWND_DEFINE_NEED_HIDE_MAINUI_WNDS{};

// The windows that play the open effect and the hide effect.
inline constexpr std::array POPWND_DEFINE_NEED_OPEN_EFFECTS_WNDS{
    WND_NAME::DAILY_LUCKYWHEEL_WND,
    WND_NAME::HOWTOPLAY_WND,
    WND_NAME::QUIT_WND,
    WND_NAME::GAME_REVIVE_WND,
    WND_NAME::GAME_FAILED_WND,
    WND_NAME::GAME_CHALLENGE_UNLOCK_WND,
    WND_NAME::GAME_ALLCOMPLETE_WND,
    WND_NAME::CHALLENGE_START_WND,
    WND_NAME::CHALLENGE_RECORD_WND,
    WND_NAME::CHALLENGE_ALLCOMPLETE_WND,
    WND_NAME::COMMON_DIALOG_WND,
    WND_NAME::RATE_WND,
    WND_NAME::SETTING_WND,
    WND_NAME::INSPIRING_AD_BONUS_WND,
    WND_NAME::SHOP_WND,
    WND_NAME::SUPERSALE_WND,
};

// Places in the list of open windows: the top, and one below it.
enum class WND_ZORDER { HIGH, MIDDLE };

}  // namespace app
