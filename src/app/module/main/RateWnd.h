// Asks the player to rate the game in the App Store.
#pragma once

#include "app/base/PopupWnd.h"

namespace app {

class RateWnd : public PopupWnd {
public:
    RateWnd();

    // The player has been sent to the rating page, and is not asked again.
    static bool hasRated();

private:
    void rate();
};

}  // namespace app
