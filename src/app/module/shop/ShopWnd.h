// The coin shop: one row for each pack. Leaving it during a level may bring the offer of a video for coins.
#pragma once

#include "app/module/shop/SellingWnd.h"

namespace app {

class ShopWnd : public SellingWnd {
public:
    static constexpr const char* kSheet = "shop/shop_v3";

    ShopWnd();

    void toDestory() override;
    // Writes the balance, for a layout that has a text for it.
    void updateCoins();

private:
    void initUI();
    void initScrollView();
    // `position` counts from 1, upwards.
    std::unique_ptr<Node> createShopItem(const GoodsInfo& goods, int position);
    void registHandle();
    static void popInspringAd();
};

}  // namespace app
