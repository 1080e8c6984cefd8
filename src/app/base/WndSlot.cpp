/*
 * Puts a new window into its layer and remembers it until it is closed.
 */
#include "app/base/WndSlot.h"

#include "app/Global.h"
#include "app/manager/UIManager.h"

namespace app {

BaseWnd* WndSlot::adopt(std::unique_ptr<BaseWnd> wnd, std::string_view name, int layerTag) {
    Node* layer = Global.uiMgr->getCurSceneLayer(layerTag);
    // Without the layer the window is freed here, and the opener gets null.
    if (layer == nullptr) return nullptr;
    wnd->_wndName = name;
    wnd->setName(wnd->_wndName);
    wnd->ctor();
    // Must come before the move, which empties `wnd`.
    wnd_ = wnd.get();
    layer->addChild(std::move(wnd));
    return wnd_.get();
}

bool WndSlot::close() {
    if (!wnd_) return false;
    wnd_->toDestory();
    wnd_ = {};
    return true;
}

}  // namespace app
