#include "app/base/PopupWnd.h"

#include "app/Global.h"
#include "app/manager/UIManager.h"
#include "app/utils/UiHelpers.h"

namespace app {

PopupWnd::~PopupWnd() {
    // Only a window that could not be built is freed without having been removed. Nothing will close it, and
    // its blur would hide the screen for good.
    if (raisedBlur_ && lifetime().alive()) CloseBlur();
}

void PopupWnd::onCloseWnd() {
    if (std::exchange(closed_, true)) return;
    closeWnd();
    Global.uiMgr->checkMsgClose(!raisedBlur_);
}

Node& PopupWnd::buildPopup(const std::string& layout, float scale, double blurDelay) {
    Node& ui = addLayout(layout, scale);
    if (blurDelay > 0) {
        after(blurDelay, [this] { addBlur(); });
    } else {
        addBlur();
    }
    return ui;
}

void PopupWnd::closeOnClick(std::string_view button, float zoom) {
    SimpleClicked(
        need<Widget>(*this, button), [this] { onCloseWnd(); }, zoom);
}

void PopupWnd::addBlur() {
    if (closed_) return;
    addChild(createMaskBlur(), -1);
    raisedBlur_ = true;
}

}  // namespace app
