// The lobby in its earlier form: a still landscape and no coin counter, the daily bonus in place of the
// wheel, and a chooser before the daily challenge. The game does not open it.
#pragma once

#include "app/module/main/LobbyWnd.h"

namespace app::older {

class mainWnd : public LobbyWnd {
public:
    mainWnd();

private:
    void initBackdrop();
    void initChallenge();
    void alignUI();
    bool popStartTutorial();

    // Logs its steps a moment apart, to show how frame-scheduler jobs chain. It has no effect on the game.
    void resumeDemonstration(int step);

    Node& ui_;
    Widget& levelButton_;
    int demonstrationJob_ = 0;
};

}  // namespace app::older
