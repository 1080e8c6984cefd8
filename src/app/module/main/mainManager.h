// Owns the lobby and its windows: it registers them by name, and holds their sheets while they are open.
#pragma once

#include <cstdint>

#include "app/base/BaseManager.h"
#include "app/base/TexturedSlot.h"
#include "app/define/WndName.h"

namespace app {

class mainManager : public base::BaseManager {
public:
    mainManager();

    // The per-frame job, which it hands on to the lobby.
    void onUpdate(double frameTime, std::int64_t nowMs);

private:
    // Each starts the per-frame job under a handle of its own. The game needs only one.
    void _startTimer() { timer_ = startJob(); }
    void _startTimer2() { timer2_ = startJob(); }
    int startJob();

    BaseWnd* _openMainWnd();
    BaseWnd* _openSettingWnd(const WndArgs& args);
    BaseWnd* _openDailyBonusWnd();
    BaseWnd* _openHowToPlayWnd();
    BaseWnd* _openPrizeWnd(const WndArgs& args);
    BaseWnd* _openQuitWnd();
    BaseWnd* _openRateWnd();
    BaseWnd* _openDailyLuckyWheelWnd();
    void _reopenPrizeWnd(const WndArgs& args);

    void _closeMainWnd() { lobby_.close(); }
    void _closeSettingWnd() { settings_.close(); }
    void _closeDailyBonusWnd() { dailyBonus_.close(); }
    void _closeHowToPlayWnd() { howToPlay_.close(); }
    void _closePrizeWnd();
    void _closeQuitWnd() { quit_.close(); }
    void _closeRateWnd() { rate_.close(); }
    void _closeDailyLuckyWheelWnd() { wheel_.close(); }

    TexturedSlot lobby_{WND_NAME::MAIN_WND, MAINUI_LAYER};
    TexturedSlot settings_{WND_NAME::SETTING_WND};
    TexturedSlot dailyBonus_{WND_NAME::DAILYBONUS_WND};
    TexturedSlot howToPlay_{WND_NAME::HOWTOPLAY_WND};
    TexturedSlot prize_{WND_NAME::PRIZE_WND};
    TexturedSlot quit_{WND_NAME::QUIT_WND};
    TexturedSlot rate_{WND_NAME::RATE_WND};
    TexturedSlot wheel_{WND_NAME::DAILY_LUCKYWHEEL_WND};
    int timer_ = 0;
    int timer2_ = 0;
};

}  // namespace app
