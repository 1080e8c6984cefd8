// Owns the shop, the sale offer, the video offer and the notice dialog, and answers for the goods table.
#pragma once

#include <string_view>

#include "app/manager/BaseManager.h"
#include "app/module/shop/ShopWndData.h"

namespace app {

class ShopManager : public manager::BaseManager {
public:
    // How often the player has opened the shop of their own accord.
    static constexpr std::string_view kOpenTimesKey = "openShopTimes";

    // Opens the shop and counts it.
    void onClickShop();

    const GoodsInfo* getGoodInfo(int goodsId) const { return m_data.getInfobyId(goodsId); }
    std::optional<std::string> getSkuByGoodsid(int goodsId) const { return m_data.getSkuByGoodsid(goodsId); }
    std::vector<GoodsInfo> getGoodsByType(int type) const { return m_data.getGoodsByType(type); }
    const std::vector<GoodsInfo>& allGoods() const { return m_data.all(); }

private:
    ShopWndData m_data;
};

}  // namespace app
