/*
 * Centres the layout's holder on the screen and starts a looping animation in it.
 */
#include "app/ui/EnterWnd.h"

#include "app/Global.h"
#include "app/utils/UiHelpers.h"

namespace app {

EnterWnd::EnterWnd() {
    setName("EnterWnd");
    Node& holder = need(addLayout("ui/Login/enter_game"), "Node_bg");
    holder.setPosition(holder.parent()->toLocal(screenCenter()));

    // Half the difference between configured and actual width: 1000 against 1200 gives -100.
    const float x = (static_cast<float>(Global.config.CONST_CONFIG_SCREEN_WIDTH) - screenSize().width) / 2;
    addLoop(holder, "loading_cash_ani/loading_cash_ani", "play_1", {.at = {x, 0}, .scale = 2});
}

}  // namespace app
