// Shown once the day's last challenge stage is won. It leads only to the lobby.
#pragma once

#include "app/base/PopupWnd.h"

namespace app {

class ChallengeAllCompleteWnd : public PopupWnd {
public:
    ChallengeAllCompleteWnd();
};

}  // namespace app
