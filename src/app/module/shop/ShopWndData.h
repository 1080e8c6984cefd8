// The goods that can be bought: the rows of data/shop.json.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct GoodsInfo {
    // A coin pack that the shop lists, and a pack that is only ever offered on its own.
    static constexpr int kShopPack = 1;
    static constexpr int kSalePack = 2;

    int goods_id = 0;
    int type = 0;
    // The product in the Android store (and on the desktop), and in the App Store.
    std::string play_id;
    std::string iap_id;
    // The price in US cents, and the coins it buys.
    int cent = 0;
    int gold = 0;
    double addition_percent = 0;
    // "BEST" or "HOT" give a badge.
    std::string special_illustration;
    bool show_no_ads = false;
    std::string displayName;

    // The product in this platform's store.
    const std::string& sku() const;
    // "$1.99", "$5".
    std::string dollarPrice() const;
};

class ShopWndData {
public:
    ShopWndData() { initData(); }

    void initData();
    const std::vector<GoodsInfo>& all() const { return goods_; }
    const GoodsInfo* getInfobyId(int goodsId) const;
    std::vector<GoodsInfo> getGoodsByType(int type) const;
    std::optional<std::string> getSkuByGoodsid(int goodsId) const;

private:
    std::vector<GoodsInfo> goods_;
};

}  // namespace app
