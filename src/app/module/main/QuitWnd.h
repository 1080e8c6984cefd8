// Asks before the game is ended.
#pragma once

#include "app/base/PopupWnd.h"

namespace app {

class QuitWnd : public PopupWnd {
public:
    QuitWnd();
};

}  // namespace app
