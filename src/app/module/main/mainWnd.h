// The lobby, the game's home screen. It shows the next level and the coins, and leads to a level, the daily
// challenge, the settings, the shop and the daily wheel.
#pragma once

#include "app/module/main/LobbyWnd.h"

namespace app {

class mainWnd : public LobbyWnd {
public:
    mainWnd();

    void updateFrame(std::int64_t nowMs) override;
    void updateUI() override;
    void onShowPrize() override;
    void onHidePrize() override;

private:
    Skeleton& addScenery();
    static void alignUI(Node& center, Node& top, Node& bottom);
    void initCenter(const Node& center);
    void initBottom(const Node& bottom);
    void showCoinCounter(bool shown);

    // A first start points at the level button; any other works through the pop-up queue.
    void checkTutorial(Skeleton& title);
    void showStartHand();

    Node& ui_;
    Label& coinText_;
    Widget& coinButton_;
    Widget& levelButton_;
};

}  // namespace app
