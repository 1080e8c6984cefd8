// Describes a dialog of the update or of the server layers.
#pragma once

#include <functional>
#include <string>

namespace app {

struct DialogParams {
    using Reaction = std::function<void()>;

    // The `type` of the dialog that offers to try an update again.
    static constexpr int kRetryUpdate = 7;

    // The left (no), right (yes) and middle buttons, the title and the message. An empty text leaves the
    // dialog's own. With a text for the middle button, that is the only one.
    std::string lBStr;
    std::string rBStr;
    std::string mBStr;
    std::string strTitle;
    std::string strTipCon;
    // Shows `strTipCon` above the dialog, and leaves the message as it is.
    bool isshowtoptip = false;
    bool isshowclosebtn = true;
    int type = 0;

    // Of the right, left, middle and close buttons. Any may be empty.
    Reaction yesFun;
    Reaction noFun;
    Reaction subFun;
    Reaction clsFun;
};

}  // namespace app
