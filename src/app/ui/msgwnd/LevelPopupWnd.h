// A pop-up of a level screen. It decides nothing itself, but hands the player's choice to that screen.
#pragma once

#include "app/base/PopupWnd.h"
#include "app/manager/UIManager.h"
#include "app/ui/GameWnd.h"
#include "app/utils/UiHelpers.h"

namespace app {

class LevelPopupWnd : public PopupWnd {
protected:
    // Opened by its name alone, it serves whichever level screen is open; there may be none.
    LevelPopupWnd(const std::string& layout, const Ref<GameWnd>& screen)
        : screen_(screen ? screen : GetGameWnd()) {
        buildPopup(layout, screen_ ? screen_->uiScl : UIManager::getUIConfig().popupScale);
    }

    // Null when the screen has gone.
    const Ref<GameWnd>& screen() const { return screen_; }

private:
    Ref<GameWnd> screen_;
};

}  // namespace app
