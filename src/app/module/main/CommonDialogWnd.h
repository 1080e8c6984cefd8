// A notice with one button. Its message, that the log-in failed, is part of its layout.
#pragma once

#include "app/base/PopupWnd.h"

namespace app {

class CommonDialogWnd : public PopupWnd {
public:
    CommonDialogWnd();
};

}  // namespace app
