/*
 * Sends the player to the configured rating page and stores that under one key, which hasRated
 * reads back.
 */
#include "app/module/main/RateWnd.h"

#include "app/Global.h"
#include "app/utils/UiHelpers.h"
#include "app/utils/userdata_util.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr std::string_view kRatedKey = "Rate_Status";

}  // namespace

RateWnd::RateWnd() {
    const Node& layout = buildPopup("ui/game/Rate", Global.uiScale);
    closeOnClick("Button_Later");
    SimpleClicked(need<Widget>(layout, "Button_Rate"), [this] { rate(); });
}

bool RateWnd::hasRated() {
    return userdata_util::get_bool(kRatedKey);
}

void RateWnd::rate() {
    // Without a configured address nothing is stored, so hasRated keeps its answer and the window
    // just closes.
    if (!Global.config.rateUrl.empty()) {
        platform::System::get().openUrl(Global.config.rateUrl);
        userdata_util::save_bool(kRatedKey, true);
    }
    onCloseWnd();
}

}  // namespace app
