// The settings, which are also the play screens' pause menu: three switches, the Facebook connection, help, a
// shortcut to the daily challenge, and two buttons whose meaning depends on who opened the window.
#pragma once

#include <span>

#include "app/base/PopupWnd.h"
#include "app/define/WndParams.h"

namespace app {

class SettingWnd : public PopupWnd {
public:
    using Params = SettingParams;
    static constexpr const char* kSheet = "setting/setting";

    explicit SettingWnd(const Params& params);

    void onBackKey() override { onCloseWnd(); }

private:
    void initUI();
    void initSwitches();
    // `onSwitch` is told the new state, after the click.
    void initSwitch(std::string_view name, bool isOn, std::function<void(bool on)> onSwitch);
    void initChallengeShortcut();

    // The two buttons in the lobby, and over a play screen.
    void setSetting();
    void setPaused();
    // An iOS app does not quit itself, so there the quit button asks for a rating, and then leads to the
    // wheel.
    void setRateOrWheel();
    void clickRateOrWheel();

    void clickFbConnect();
    // Static, since the answer may come after the window has closed, or while a new one is open.
    static void onLoginReply(const std::string& reply);
    void setFbConnectStatus();
    void showFailedConnectWnd();

    // In this order, so that the blur stays on between the two.
    void replaceWith(std::string_view window);
    void onClick(std::string_view button, std::function<void()> action);
    // Hides the rest of a group of alternatives; all of it, when `shown` is empty.
    void showOnly(std::span<const std::string_view> group, std::string_view shown);

    std::string opener_;
};

}  // namespace app
