// Owns the loading screen, and steps it through the update check, one state a frame.
#pragma once

#include <string_view>

#include "app/base/WndSlot.h"
#include "app/update/UpdateController.h"

namespace app {

class EnterGameWnd;

class EnterGameManager : public UpdateController {
public:
    // The share of the bar that is kept for preloading, of which the game has none.
    static constexpr int EnterGameManagerStatePreLoadResPercent = 60;

    EnterGameManager();

    void startEnterGame();
    void setEnterPercent(double percent);
    void setEnterText(std::string_view text);
    void loadEnterGameSet(int percent);
    void loadEnterGameEnd();

private:
    enum State {
        EnterGameState_Update = 1,
        EnterGameState_Updating = 2,
        EnterGameState_UpdateFinish = 3,
        EnterGameState_LogIn = 4,
        EnterGameStatePre_LoadRes = 5,
    };

    BaseWnd* _openEnterGameWnd();
    void _closeEnterGameWnd();
    EnterGameWnd* window() const;

    void onUpdate();
    void update();
    void checkUpdateState();
    void onEnterGameFinish();

    void finishUpdate() override;
    void showDialog(DialogParams params) override;
    void showReconnectDialog() override;
    void onUpdateProgress(double percent) override;
    void onUpdateStalled(bool missedPatch) override;
    // While the chain is at work, the screen offers to play without it.
    void offerSkip(bool offered);

    WndSlot m_entergamewnd;
    int m_schedulerHandle = 0;
    State m_enterstate = EnterGameState_Update;
    int m_percent = 0;
};

}  // namespace app
