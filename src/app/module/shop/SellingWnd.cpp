/*
 * Carries a purchase from the tap on a button to its outcome: a tip on failure, or the prize
 * window on success. The store answers later, when the window may be gone, so the callback holds a
 * Ref to the window and one to the button and tests each before use.
 */
#include "app/module/shop/SellingWnd.h"

#include "app/Global.h"
#include "app/define/WndParams.h"
#include "app/manager/DataManager.h"
#include "app/manager/DialogManager.h"
#include "app/manager/PopWindowManager.h"
#include "app/module/shop/ShopWndData.h"
#include "app/utils/SimpleBuy.h"
#include "app/utils/UiHelpers.h"
#include "platform/System.h"

namespace app {
namespace {

void setUsable(Widget& button, bool usable) {
    button.setEnabled(usable);
    button.setBright(usable);
}

void showFailure(std::optional<int> errorCode) {
    // Only the Android store says why.
    const bool explained = platform::System::get().target() == platform::Target::Android;
    Global.dialogMgr->createTipsMsg(explained ? Global.dataMgr->getMessageTips(errorCode)
                                              : "PURCHASE FAILED");
}

}  // namespace

void showCoinsReceived(std::int64_t coins) {
    PrizeParams prize;
    prize.data = {{ITEM_TYPE::COIN, coins}};
    prize.notPlus = true;
    Global.popwndMgr->open(WND_NAME::PRIZE_WND, prize);
}

void SellingWnd::buyOnClick(Widget& button, const GoodsInfo& goods, float zoom) {
    // The goods are copied into the handler, because the caller's object may be short-lived:
    // ShopWnd passes elements of a temporary list.
    SimpleClicked(
        button, [this, &button, goods] { buy(button, goods); }, zoom);
}

void SellingWnd::buy(Widget& button, const GoodsInfo& goods) {
    setUsable(button, false);
    SimpleBuy(goods, [window = Ref(*this), pressed = Ref(button), coins = goods.gold](
                         bool bought, std::optional<int> errorCode) {
        if (pressed) setUsable(*pressed, true);
        if (!bought) {
            showFailure(errorCode);
            return;
        }
        // The prize does not depend on the window; only the closing does.
        showCoinsReceived(coins);
        if (window) window->onCloseWnd();
    });
}

}  // namespace app
