// Lists every guess of the challenge stage in progress, word by word and in its colours.
#pragma once

#include "app/base/PopupWnd.h"

namespace app {

class ChallengeRecordWnd : public PopupWnd {
public:
    ChallengeRecordWnd();
};

}  // namespace app
