/*
 * Builds the notice from its layout at the screen's width scale; Button_ok closes it.
 */
#include "app/module/main/CommonDialogWnd.h"

namespace app {
namespace {

constexpr double kBlurDelay = 0.02;

}  // namespace

CommonDialogWnd::CommonDialogWnd() {
    buildPopup("ui/main/common_dialog", widthScale(), kBlurDelay);
    closeOnClick("Button_ok");
}

}  // namespace app
