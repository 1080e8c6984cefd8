// The login bonus that came before the lucky wheel: seven cards, of which one can be collected each day. Only
// the older lobby opens it.
#pragma once

#include "app/base/PopupWnd.h"
#include "app/rules/Tables.h"

namespace app {

class DailyBonusWnd : public PopupWnd {
public:
    DailyBonusWnd();

    void onBackKey() override { onCloseWnd(); }

private:
    // Shows what is stored; it runs again once the day has been collected.
    void initUI();
    void showDay(Node& card, int day, const RewardList& rewards);
    void collect();
    void onPrizeShown();

    Node& ui_;
    Widget& closeButton_;
    Widget& collectButton_;
    Ref<Node> gift_;
};

}  // namespace app
