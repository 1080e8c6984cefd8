// The reminder that the daily reward is waiting. Each visit moves it a day ahead, so it only ever fires after
// a day without play.
#pragma once

#include <string_view>

namespace app::Notify {

// The reminder switch of the settings; on unless stored false.
inline constexpr std::string_view kSwitchKey = "PushMsg_ON_OFF";

void pushDailyBouns();
// Cancels the series of clue reminders; the game schedules none.
void pushAnswer();
void cancelAll();

// Both pushes, while a level is left to play: at each start and each return to the foreground.
void renew();

// Schedules the clue reminders, a day apart from two days on. The game does not use them.
void scheduleClues(std::string_view title, std::string_view message);

}  // namespace app::Notify
