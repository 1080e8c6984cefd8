// The lucky wheel, which can be spun once a day. One tap spins every wheel that the day of the seven-day
// cycle has opened: coins, then items as well, and on the last day a multiplier for both.
#pragma once

#include <cstdint>

#include "app/base/PopupWnd.h"
#include "app/rules/Reward.h"

namespace app {

class DailyLuckyWheelWnd : public PopupWnd {
public:
    static constexpr const char* kSheet = "luck_wheel/luck_wheel";
    static constexpr const char* kUnlockAnim = "Turntable/Turntable";
    static constexpr const char* kArrowAnim = "Turntable/Turntable_arrow";
    static constexpr const char* kWinAnim = "Turntable/Turntable_glow";

    DailyLuckyWheelWnd();

private:
    static void initData();
    void initUI();
    void initWheel(int wheel, bool open);
    void showWaiting(int day);
    void showDone(int day);
    void setNotice(bool shown);
    // `day` is the one that waits, or else the last that was spun.
    void showDays(int day, bool waiting);
    Node& wheelNode(int wheel) const;

    void onFrame(double seconds) override;
    void onSpin();
    void SetSpinFunc();
    void onWheelStopped(int wheel);
    void paySpin();
    void showPrize();
    // The step after the prize window.
    void getPrizeData();

    Node& ui_;
    Widget& closeButton_;
    Widget& spinButton_;
    Node& spinText_;
    Ref<Node> dayGlow_;

    RewardList rewards_;
    std::int64_t tapTime_ = 0;
    std::size_t wheelsTurning_ = 0;
};

}  // namespace app
