// Owns the shop, the sale offer, the video offer and the notice dialog, and answers for the goods table.
#pragma once

#include <string_view>

#include "app/base/TexturedSlot.h"
#include "app/define/WndName.h"
#include "app/manager/BaseManager.h"
#include "app/module/shop/ShopWndData.h"

namespace app {

class ShopManager : public manager::BaseManager {
public:
    // How often the player has opened the shop of their own accord.
    static constexpr std::string_view kOpenTimesKey = "openShopTimes";

    // Registers its windows.
    ShopManager();

    // Opens the shop and counts it.
    void onClickShop();

    const GoodsInfo* getGoodInfo(int goodsId) const { return m_data.getInfobyId(goodsId); }
    std::optional<std::string> getSkuByGoodsid(int goodsId) const { return m_data.getSkuByGoodsid(goodsId); }
    std::vector<GoodsInfo> getGoodsByType(int type) const { return m_data.getGoodsByType(type); }
    const std::vector<GoodsInfo>& allGoods() const { return m_data.all(); }

    // The purchase service books every order itself, which leaves these hooks and the timer nothing to do.
    void onBuySuccess(std::string_view /*message*/) {}
    void onBuyFailed(std::string_view /*message*/) {}
    void onUpdate() {}
    void _startTimer();
    void _stopTimer();

private:
    BaseWnd* _openShopWnd();
    BaseWnd* _openSuperWnd(const WndArgs& args);
    BaseWnd* _openInspringADWnd(const WndArgs& args);
    BaseWnd* _openCommonDialogWnd();
    void _closeShopWnd() { m_shopwnd.close(); }
    void _closeSuperWnd() { m_superSaleWnd.close(); }
    void _closeInspringADWnd() { m_inspiringAdWnd.close(); }
    void _closeCommonDialogWnd() { m_commonDialogWnd.close(); }

    ShopWndData m_data;
    TexturedSlot m_shopwnd{WND_NAME::SHOP_WND};
    TexturedSlot m_superSaleWnd{WND_NAME::SUPERSALE_WND};
    TexturedSlot m_inspiringAdWnd{WND_NAME::INSPIRING_AD_BONUS_WND};
    TexturedSlot m_commonDialogWnd{WND_NAME::COMMON_DIALOG_WND};
    // 0 while the timer is stopped.
    int m_schedulerHandle = 0;
};

}  // namespace app
