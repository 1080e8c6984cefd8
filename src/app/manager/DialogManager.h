// Shows the one tip message at the bottom of the screen.
#pragma once

#include <string>

namespace app {

class DialogManager {
public:
    // A new message replaces the one that is showing, and fades from full strength again.
    void createTipsMsg(const std::string& msg);
};

}  // namespace app
