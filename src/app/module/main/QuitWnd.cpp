/*
 * Ties the No button to closing the pop-up and the Yes button to ending the game.
 */
#include "app/module/main/QuitWnd.h"

#include "app/Global.h"
#include "app/utils/UiHelpers.h"

namespace app {

QuitWnd::QuitWnd() {
    const Node& layout = buildPopup("ui/main/quit_View", Global.uiScale);
    closeOnClick("Button_no");
    SimpleClicked(need<Widget>(layout, "Button_yes"), GlobalTable::exit);
}

}  // namespace app
