/*
 * Fills the popup for a single pack and ties its buy button to that pack. The layout is built
 * first, because the handlers look their buttons up in it.
 */
#include "app/module/shop/SuperSaleWnd.h"

#include <fmt/core.h>

#include "app/utils/UiHelpers.h"

namespace app {
namespace {

constexpr double kBlurDelay = 0.03;

}  // namespace

SuperSaleWnd::SuperSaleWnd(const GoodsInfo& goods) {
    initUI(goods);
    registHandle(goods);
}

void SuperSaleWnd::initUI(const GoodsInfo& goods) {
    const Node& ui = buildPopup("ui/shop/superSale", widthScale(), kBlurDelay);
    const std::string coins = string_util::numToStr(goods.gold);
    need<Label>(ui, "Text_desc").setText(fmt::format("{} COINS FOR ONLY {}", coins, goods.dollarPrice()));
    need<Label>(ui, "bmf_cost").setText("x" + coins);
    need<Label>(ui, "bmf_more").setText(string_util::decimal(goods.addition_percent));
    // The bonus number and the two images go together, so a pack with a percentage of 0 shows none
    // of them.
    for (const char* bonusPart : {"bmf_more", "Image_7", "Image_3"}) {
        need(ui, bonusPart).setVisible(goods.addition_percent > 0);
    }
}

void SuperSaleWnd::registHandle(const GoodsInfo& goods) {
    buyOnClick(need<Widget>(*this, "Button_buy"), goods);
    closeOnClick("Button_close");
}

}  // namespace app
