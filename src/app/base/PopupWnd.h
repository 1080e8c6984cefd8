// What the pop-ups share: a layout centred over the blurred screen, and a close that lowers the blur again.
#pragma once

#include "app/base/BaseWnd.h"

namespace app {

class PopupWnd : public BaseWnd {
public:
    ~PopupWnd() override;

    // Hides the window and tells the UI manager. Only the first call counts.
    virtual void onCloseWnd();

protected:
    // Adds the layout and, `blurDelay` seconds later, the blurred modal background.
    Node& buildPopup(const std::string& layout, float scale, double blurDelay = 0);
    // Makes the named button close the window.
    void closeOnClick(std::string_view button, float zoom = 0);
    bool isClosed() const { return closed_; }

private:
    void addBlur();

    bool raisedBlur_ = false;
    bool closed_ = false;
};

}  // namespace app
