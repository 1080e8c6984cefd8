// Shows the one tip message at the bottom of the screen, and the dialogs of the update.
#pragma once

#include <string>

#include "app/define/DialogParams.h"

namespace app {

class DialogManager {
public:
    // A new message replaces the one that is showing, and fades from full strength again.
    void createTipsMsg(const std::string& msg);

    // Tells of a newer version. Yes plays on; no leads out of the game, and leaves the dialog open.
    void CreatUpdateVersion(const DialogParams& params);
    // Tells of a failed update or a lost connection, by its type. Yes tries again.
    void CreatDialog(const DialogParams& params);
};

}  // namespace app
