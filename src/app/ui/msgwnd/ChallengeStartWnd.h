// The chooser between the two daily modes. Each mode's card says why it is locked, how far today's play has
// come, or how long it is until the next day's.
#pragma once

#include "app/base/PopupWnd.h"
#include "app/define/WndParams.h"

namespace app {

class ChallengeStartWnd : public PopupWnd {
public:
    using Params = ChallengeStartParams;

    explicit ChallengeStartWnd(Params params);

    void onCloseWnd() override;
    void onBackKey() override { onCloseWnd(); }

private:
    void refresh();
    void refreshChallenge();
    void refreshWorm();
    void tick();

    std::function<void()> closeCallback;
    Node& ui_;
    Button& challenge_;
    Button& worm_;
    std::int64_t nextReset_ = 0;
};

}  // namespace app
