// Hands out a list of rewards and shows each arriving where the screen below keeps it: coins on the coin
// counter, an item on its button. It has no buttons, and closes by itself.
#pragma once

#include <deque>
#include <functional>

#include "app/base/BaseWnd.h"
#include "app/define/WndParams.h"

namespace app {

class PrizeWnd : public BaseWnd {
public:
    using Params = PrizeParams;

    explicit PrizeWnd(const PrizeParams& params);

    // Grants an opener's list, unless it has done so itself, and keeps its callback. That is all that a
    // second opener gets: the display stays the first one's.
    void join(const PrizeParams& params);
    // Calls each opener's callback that has not been called yet.
    void runCallbacks();

    void onCloseWnd();

protected:
    void onEnter() override;
    void onExit() override;

private:
    Node& slot(int number) const;
    // Says whether the list had anything to show.
    bool layOutSlots(const RewardList& rewards);
    void fadeInSlot(Node& slot, const RewardItem& reward);
    void showGetReward(Node& slot, const RewardItem& reward);

    Node& ui_;
    const bool notClose;
    std::deque<std::function<void()>> callbacks_;
    bool closeScheduled_ = false;
    // Set for a window that stays open after its display.
    bool displayEnded_ = false;
};

}  // namespace app
