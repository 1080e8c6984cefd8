// The sale offer: one pack on its own, which the player's class is shown every so many levels.
#pragma once

#include "app/module/shop/SellingWnd.h"
#include "app/module/shop/ShopWndData.h"

namespace app {

class SuperSaleWnd : public SellingWnd {
public:
    // The manager looks the opener's goods id up, so that no window is built for one without a row.
    using Params = GoodsInfo;

    static constexpr const char* kSheet = "shop/superSale";

    explicit SuperSaleWnd(const GoodsInfo& goods);

private:
    void initUI(const GoodsInfo& goods);
    void registHandle(const GoodsInfo& goods);
};

}  // namespace app
